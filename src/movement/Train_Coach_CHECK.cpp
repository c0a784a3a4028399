#include "movement/Train_Coach_CHECK.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/PrefStore.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Train_Coach_CHECK);

Ref<Train_Coach_CHECK> Train_Coach_CHECK::instance;

void Train_Coach_CHECK::describe(TypeInfo& t) {
    t.needed("Coach_Obj", &Train_Coach_CHECK::Coach_Obj);
    t.needed("Coach_POS_Obj", &Train_Coach_CHECK::Coach_POS_Obj);
    t.method("Coach_POS_Reset", &Train_Coach_CHECK::Coach_POS_Reset);
}

void Train_Coach_CHECK::Start() {
    instance = this;
    const int train = PrefStore::GetInt(keys::SELECTED_TRAIN);
    const int owned = PrefStore::GetInt(keys::trainCoach(train));
    // Coaches beyond those owned keep whatever the scene gave them.
    for (int i = 0; i < owned; ++i) require(at(Coach_Obj, i, *this, "Coach_Obj"), *this, "Coach_Obj").SetActive(true);
}

void Train_Coach_CHECK::Coach_POS_Reset() {
    // Called from the station stop of other behaviours: a fault in this object's arrays is
    // reported here and must not cut short the caller.
    gameObject().engine().guarded(*this, "Coach_POS_Reset", [this] {
        if (!at(Coach_POS_Obj, kCoachPlaces - 1, *this, "Coach_POS_Obj")) return;
        // Check every pair before moving any, so a bad entry never leaves the train half reset.
        for (int i = 0; i < kCoachPlaces; ++i) {
            require(at(Coach_Obj, i, *this, "Coach_Obj"), *this, "Coach_Obj");
            require(at(Coach_POS_Obj, i, *this, "Coach_POS_Obj"), *this, "Coach_POS_Obj");
        }
        // Inactive coaches are moved too; rotations and waypoint indices stay as they are.
        for (int i = 0; i < kCoachPlaces; ++i)
            Coach_Obj[i]->transform().setPosition(Coach_POS_Obj[i]->transform().position());
    });
}

}  // namespace tsim
