#pragma once
// A one-time hint on a track trigger of the first drives. The trigger's own object name picks
// the hint; each is shown once per installation, and most freeze the game until the player
// presses that hint's own continue button. One hint is on screen at a time: a hint met while
// another (or the first drive's welcome) shows waits its turn. A hint that does not freeze
// closes itself. A hint that names a control shows a pointer at it while it is up.
#include <deque>

#include "platform/core/Behaviour.h"

namespace tsim {

class FirstTime_Tutorial : public Behaviour {
    TSIM_TYPE(FirstTime_Tutorial, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<SceneObject> Tutorial_Obj;  // this trigger's hint panel; may be unset
    Ref<SceneObject> Pointer_Obj;   // points at the control the hint names; may be unset

    void OnTriggerEnter(Collider& other) override;
    void Update() override;
    // The continue button of a freezing hint.
    void Game_Start_Continue();

    // A freezing hint is on screen and waits for its continue button: nothing else may restart time.
    static bool holdsTheGame();

private:
    Routine Delay_False_Obj(double seconds);
    void show();
    static bool screenTaken();

    // The panel of the freezing hint now on screen.
    static Ref<SceneObject> frozenBy_;
    static Ref<FirstTime_Tutorial> showing_;
    static std::deque<Ref<FirstTime_Tutorial>> waiting_;
};

}  // namespace tsim
