#include "movement/AITrainScript.h"

#include "movement/AI_Coach.h"
#include "movement/WaypointStep.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/Renderer.h"
#include "state/GameManager.h"

namespace tsim {

TSIM_REGISTER(AITrainScript);

void AITrainScript::describe(TypeInfo& t) {
    t.needed("path", &AITrainScript::path);
    t.field("redLight", &AITrainScript::redLight);
    t.field("greenLight", &AITrainScript::greenLight);
    t.field("isAITrainStart", &AITrainScript::isAITrainStart);
    t.field("Look_Obj", &AITrainScript::Look_Obj);
    t.needed("Coach", &AITrainScript::Coach);
    t.field("Signal_Obj", &AITrainScript::Signal_Obj);
    t.field("Sig_NEW_Matirial", &AITrainScript::Sig_NEW_Matirial);
    t.method("signalOnForUserTrain", &AITrainScript::signalOnForUserTrain);
}

void AITrainScript::Start() {
    // A start flag set in the scene is discarded here, so the vehicle waits until the flag is set
    // during play.
    isAITrainStart = false;
    if (!Signal_Obj) return;
    auto* head = Signal_Obj->GetComponent<Renderer>();
    if (!head) throwSceneError(*this, "Signal_Obj", "\"" + Signal_Obj->name() + "\" has no Renderer");
    mats = head->materials();
    startSignalBlink();
}

// A repeating routine ends by starting a fresh copy of itself by name.
void AITrainScript::startSignalBlink() { StartRoutine("waitForSignalBlink", waitForSignalBlink()); }

Routine AITrainScript::waitForSignalBlink() {
    co_await WaitSeconds(0.5);
    showSignalMaterial(0);
    co_await WaitSeconds(0.5);
    showSignalMaterial(signal_index);
    startSignalBlink();
}

void AITrainScript::showSignalMaterial(int index) {
    // Only element 0 changes; the other materials are written back from the copy taken in Start.
    at(mats, 0, *this, "mats") = at(Sig_NEW_Matirial, index, *this, "Sig_NEW_Matirial");
    // The head may have gone with its part of the scene; the blink then has nothing to show.
    if (!Signal_Obj) return;
    if (auto* head = Signal_Obj->GetComponent<Renderer>()) head->setMaterials(mats);
}

void AITrainScript::signalOnForUserTrain() {
    signal_index = 2;
    if (redLight) redLight->SetActive(false);
    if (greenLight) greenLight->SetActive(true);
}

void AITrainScript::setCoachesRunning(bool running) {
    for (size_t i = 0; i < Coach.size(); ++i) {
        SceneObject& coach = require(Coach[i], *this, "Coach");
        auto* follower = coach.GetComponent<AI_Coach>();
        if (!follower) throwSceneError(*this, "Coach", "\"" + coach.name() + "\" has no AI_Coach");
        follower->isAIStart = running;
    }
}

void AITrainScript::Update() {
    // The checks below override this one. At the end of the path isAITrainStart stays set, so each
    // frame starts the coaches and stops them again, which leaves them stopped.
    if (isAITrainStart) setCoachesRunning(true);
    if (currentPoint >= static_cast<int>(path.size())) setCoachesRunning(false);
    if (GameManager::isGameOver) {
        isAITrainStart = false;
        setCoachesRunning(false);
    }
    if (!isAITrainStart) return;
    // The limit is inclusive: 4 waypoints give a pace of 75, 5 give 35.
    const float pace = path.size() <= kShortRunWaypoints ? kShortRunPace : kLongRunPace;
    stepAlongArray(*this, path, currentPoint, reachDistance, Look_Obj.get(), TurnSpeed, pace);
}

}  // namespace tsim
