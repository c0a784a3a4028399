#pragma once
// A track trigger ahead of a signal or a junction: tells the drive controller to announce it
// (banner "Signal Ahead" with the red HUD lamp, "Left Turn Ahead", "Right Turn Ahead").
#include "platform/core/Behaviour.h"

namespace tsim {

class GamePlayManager;

class Turn_Signal_Ahead : public Behaviour {
    TSIM_TYPE(Turn_Signal_Ahead, Behaviour)
public:
    static void describe(TypeInfo& t);

    bool Signal = false;      // announce a signal ahead
    bool Turn_Left = false;   // announce a left turn ahead
    bool Turn_Right = false;  // announce a right turn ahead

    void OnTriggerEnter(Collider& other) override;

private:
    // The controller on the active "AllScripts" object; null skips the announcement.
    static GamePlayManager* driveController();
};

}  // namespace tsim
