#include "driving/Train_NextStation.h"

#include "driving/DriveOutcome.h"
#include "driving/Station_Distance_Count.h"
#include "movement/Train_Coach_CHECK.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/store/PrefStore.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Train_NextStation);

void Train_NextStation::describe(TypeInfo& t) { t.field("StopHERE_OBJ", &Train_NextStation::StopHERE_OBJ); }

void Train_NextStation::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != "Train") return;
    Station_Distance_Count& counter = require(Station_Distance_Count::instance, *this, "Station_Distance_Count.instance");
    // At the last station nothing advances.
    if (Station_Distance_Count::NextStation < Station_Distance_Count::TotalStation - 1) {
        // With TotalStation 5 the index climbs to 4 and stays there. It is raised before
        // Distatane_DIFF runs, so that call sees the new station.
        Station_Distance_Count::NextStation += 1;
        counter.Distatane_DIFF();
    }
    require(Train_Coach_CHECK::instance, *this, "Train_Coach_CHECK.instance").Coach_POS_Reset();
}

void Train_NextStation::OnTriggerStay(Collider& other) {
    if (other.gameObject().name() != "Train" || gameObject().name() != "TrainEndPoint" || !StopHERE_OBJ) return;
    // A drive that has ended keeps the record its end wrote (none), even with the train still
    // standing in the zone.
    if (GameManager::speed != 0 || GameManager::isGameOver) return;
    StopHERE_OBJ->SetActive(false);
    if (!DriveOutcome::savesStops()) return;
    if (GameManager::isGameCompleted) {
        PrefStore::SetInt(keys::SAVE_LAST_STOP, 0);
    } else {
        PrefStore::SetInt(keys::SAVE_LAST_STOP, Station_Distance_Count::NextStation);
        PrefStore::SetInt(keys::SAVE_LAST_Accuracy, GameManager::accuracy);
        PrefStore::SetInt(keys::SAVE_LAST_LVL_EXIT, GameManager::levelNo);
    }
}

}  // namespace tsim
