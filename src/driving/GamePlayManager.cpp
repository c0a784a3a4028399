#include "driving/GamePlayManager.h"

#include "movement/AITrainScript.h"
#include "movement/TurnRules.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace tsim {

TSIM_REGISTER(GamePlayManager);

Ref<GamePlayManager> GamePlayManager::instance;

void GamePlayManager::describe(TypeInfo& t) {
    t.field("signalSprite", &GamePlayManager::signalSprite);
    t.field("totalAITrain", &GamePlayManager::totalAITrain);
    t.field("boatObject", &GamePlayManager::boatObject);
    t.field("FlyingPlaneObj", &GamePlayManager::FlyingPlaneObj);
    t.field("signalImg", &GamePlayManager::signalImg);
    t.field("signalImg_BG_OBJ", &GamePlayManager::signalImg_BG_OBJ);
    t.method("aiTrainTravels", &GamePlayManager::aiTrainTravels);
}

void GamePlayManager::Start() { instance = this; }

void GamePlayManager::Last_TurnCHECK() { TurnRules::restoreSaved(); }

AITrainScript& GamePlayManager::currentAITrain() {
    SceneObject& train = require(at(totalAITrain, aiIndex, *this, "totalAITrain"), *this, "totalAITrain");
    auto* script = train.GetComponent<AITrainScript>();
    if (!script) throwSceneError(*this, "totalAITrain", "\"" + train.name() + "\" has no AITrainScript");
    return *script;
}

void GamePlayManager::aiTrainTravels(int isFlag) {
    // Called from track triggers: a content fault here is reported against this controller and
    // leaves the trigger's other effects alone.
    gameObject().engine().guarded(*this, "aiTrainTravels", [&] {
        switch (isFlag) {
            case 1: currentAITrain().isAITrainStart = true; break;
            case 2:
                currentAITrain().isAITrainStart = false;
                ++aiIndex;
                break;
            case 3:
                currentAITrain().signalOnForUserTrain();
                StartRoutine("waitFor_Delay_Signal_On", waitFor_Delay_Signal_On());
                break;
            default: break;
        }
    });
}

Routine GamePlayManager::waitFor_Delay_Signal_On() {
    if (signalImg_BG_OBJ) signalImg_BG_OBJ->SetActive(true);
    Image& lamp = require(signalImg, *this, "signalImg");
    lamp.setEnabled(true);
    lamp.sprite = at(signalSprite, kGreenLamp, *this, "signalSprite");
    co_await WaitSeconds(3);
    if (signalImg) signalImg->setEnabled(false);
    if (signalImg_BG_OBJ) signalImg_BG_OBJ->SetActive(false);
}

}  // namespace tsim
