#include "driving/Station_Distance_Count.h"

#include <algorithm>

#include "driving/DriveOutcome.h"
#include "platform/core/Math.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

// The old static names of the shared state, bound here so that their header needs no GameState.
int& Station_Distance_Count::NextStation = gameState.NextStation;
int& Station_Distance_Count::TotalStation = gameState.TotalStation;
float& Station_Distance_Count::Current_Dist_KM = gameState.Current_Dist_KM;
float& Station_Distance_Count::TOTAL_Dist = gameState.TOTAL_Dist;

TSIM_REGISTER(Station_Distance_Count);

Ref<Station_Distance_Count> Station_Distance_Count::instance;

void Station_Distance_Count::describe(TypeInfo& t) {
    // The static fields (instance, NextStation, TotalStation, Current_Dist_KM, TOTAL_Dist) belong
    // to the drive, not to the scene, and are not listed.
    t.needed("Station", &Station_Distance_Count::Station);
    t.needed("Train", &Station_Distance_Count::Train);
    t.field("Distance_TXT", &Station_Distance_Count::Distance_TXT);
    t.field("distance", &Station_Distance_Count::distance);
    t.field("KM_Dist", &Station_Distance_Count::KM_Dist);
    t.field("ROUTE_KM_TOTAL", &Station_Distance_Count::ROUTE_KM_TOTAL);
    t.field("STATION_KM", &Station_Distance_Count::STATION_KM);
    t.field("TEMP_DIST", &Station_Distance_Count::TEMP_DIST);
    t.method("Distatane_DIFF", &Station_Distance_Count::Distatane_DIFF);
    t.method("Distatane_DIFF_STATION", &Station_Distance_Count::Distatane_DIFF_STATION);
}

void Station_Distance_Count::measureLeg(float d0) {
    distance = d0;
    const float legKm = at(STATION_KM, NextStation, *this, "STATION_KM");
    // Measured from the station itself the leg is already driven: no distance is left to scale.
    KM_Dist = d0 > 0 ? legKm / d0 : 0.0f;
    ROUTE_KM_TOTAL -= legKm;
}

void Station_Distance_Count::Distatane_DIFF() {
    const Transform& station = require(at(Station, NextStation, *this, "Station"), *this, "Station");
    measureLeg(math::distance(require(Train, *this, "Train").position(), station.position()));
}

void Station_Distance_Count::Distatane_DIFF_STATION() {
    const Transform& from = require(at(Station, NextStation, *this, "Station"), *this, "Station");
    const Transform& to = require(at(Station, NextStation + 1, *this, "Station"), *this, "Station");
    measureLeg(math::distance(from.position(), to.position()));
}

void Station_Distance_Count::Start() {
    instance = this;
    NextStation = 0;
    TotalStation = static_cast<int>(Station.size());
    // A new drive counts from zero, whatever the last drive of this run reached.
    Current_Dist_KM = 0;
    for (float km : STATION_KM) ROUTE_KM_TOTAL += km;
    TOTAL_Dist = ROUTE_KM_TOTAL;

    const int savedStop = DriveOutcome::savedStop();
    // Resuming at stop s: the legs before the station where the train rests are driven.
    for (int i = 1; i < savedStop; ++i) {
        Distatane_DIFF_STATION();
        NextStation += 1;
    }
    Distatane_DIFF();
}

void Station_Distance_Count::Update() {
    if (!Distance_TXT) return;
    const Transform& station = require(at(Station, NextStation, *this, "Station"), *this, "Station");
    distance = math::distance(require(Train, *this, "Train").position(), station.position());
    const float km = TOTAL_Dist - (distance * KM_Dist + ROUTE_KM_TOTAL);
    TEMP_DIST = std::max(TEMP_DIST, km);
    Current_Dist_KM = TEMP_DIST;
    Distance_TXT->text = NumberFormat::whole(Current_Dist_KM) + " km";
}

}  // namespace tsim
