#pragma once
// A one-time hint on a track trigger of the first drives. The trigger's own object name picks
// the hint; each is shown once per installation, and most freeze the game until the player
// presses the hint's continue button.
#include "platform/core/Behaviour.h"

namespace tsim {

class FirstTime_Tutorial : public Behaviour {
    TSIM_TYPE(FirstTime_Tutorial, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<SceneObject> Tutorial_Obj;  // this trigger's hint panel; may be unset

    void OnTriggerEnter(Collider& other) override;
    // The continue button of a freezing hint.
    void Game_Start_Continue();

    // A freezing hint is on screen and waits for its continue button: nothing else may restart time.
    static bool holdsTheGame();

private:
    Routine Delay_False_Obj();

    // The panel of the freezing hint now on screen.
    static Ref<SceneObject> frozenBy_;
};

}  // namespace tsim
