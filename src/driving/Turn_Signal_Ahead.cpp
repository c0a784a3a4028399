#include "driving/Turn_Signal_Ahead.h"

#include "driving/GamePlayManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace tsim {

TSIM_REGISTER(Turn_Signal_Ahead);

void Turn_Signal_Ahead::describe(TypeInfo& t) {
    t.field("Signal", &Turn_Signal_Ahead::Signal);
    t.field("Turn_Left", &Turn_Signal_Ahead::Turn_Left);
    t.field("Turn_Right", &Turn_Signal_Ahead::Turn_Right);
}

GamePlayManager* Turn_Signal_Ahead::driveController() {
    SceneObject* scripts = SceneObject::Find("AllScripts");
    return scripts ? scripts->GetComponent<GamePlayManager>() : nullptr;
}

void Turn_Signal_Ahead::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != "Train") return;
    // In this order: each announcement restarts the banner's timer, so with several flags set
    // the last one's text is the one that stays.
    if (Signal)
        if (GamePlayManager* drive = driveController()) drive->Signal_Ahead();
    if (Turn_Left)
        if (GamePlayManager* drive = driveController()) drive->Turn_Left_Ahead();
    if (Turn_Right)
        if (GamePlayManager* drive = driveController()) drive->Turn_Right_Ahead();
}

}  // namespace tsim
