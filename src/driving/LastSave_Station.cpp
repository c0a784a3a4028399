#include "driving/LastSave_Station.h"

#include "driving/DriveOutcome.h"
#include "driving/GamePlayManager.h"
#include "movement/TrainScript.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/PrefStore.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(LastSave_Station);

void LastSave_Station::describe(TypeInfo& t) {
    t.needed("Station_POINT", &LastSave_Station::Station_POINT);
    t.needed("Train_OBJ", &LastSave_Station::Train_OBJ);
    t.field("Save_Index", &LastSave_Station::Save_Index);
    t.field("MAPPATH_Index", &LastSave_Station::MAPPATH_Index);
}

void LastSave_Station::Start() {
    Save_Index = DriveOutcome::savedStop();
    // Set first, so a scene error below never leaves the followers the last drive's index.
    TrainScript::SavePoint = 0;
    const SceneObject& point = require(at(Station_POINT, Save_Index, *this, "Station_POINT"), *this, "Station_POINT");
    Transform& train = require(Train_OBJ, *this, "Train_OBJ").transform();
    train.setPosition(point.transform().position());
    train.setRotation(point.transform().rotation());
    TrainScript::SavePoint = at(MAPPATH_Index, Save_Index, *this, "MAPPATH_Index");
    if (Save_Index <= 0) return;
    if (GamePlayManager::instance) {
        GamePlayManager::instance->Last_Save_Timer_CALL();
        return;
    }
    SceneObject* allScripts = SceneObject::Find("AllScripts");
    if (auto* controller = allScripts ? allScripts->GetComponent<GamePlayManager>() : nullptr; controller && !controller->started())
        controller->callLastSaveTimerAfterStart();
    else
        StartRoutine("waitForController", waitForController());
}

Routine LastSave_Station::waitForController() {
    // A controller that is not on "AllScripts" (or not yet in the scene): as soon as it exists.
    co_await WaitUntil([] { return static_cast<bool>(GamePlayManager::instance); });
    GamePlayManager::instance->Last_Save_Timer_CALL();
}

}  // namespace tsim
