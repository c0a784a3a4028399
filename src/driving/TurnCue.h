#pragma once
// The junction cue: while a turn window is open (the train is in a junction's approach and the
// turn is not taken yet) it shows which of the two big turn buttons to press, and lights that
// button, so the player needs no more than the screen to take the turn.
#include "platform/core/Behaviour.h"

namespace tsim {

class Text;

class TurnCue : public Behaviour {
    TSIM_TYPE(TurnCue, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<SceneObject> Panel;  // shown while a window is open
    Ref<Text> Label;         // "Junction: press the RIGHT arrow"
    Ref<SceneObject> LeftRing, RightRing;  // rings round the two buttons, the cued one shown

    void Update() override;
};

}  // namespace tsim
