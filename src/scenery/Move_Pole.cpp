/*
 * Eases local y between the height read in Start and a second one, with a routine flipping Move to
 * select the target.
 */
#include "scenery/Move_Pole.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace tsim {

TSIM_REGISTER(Move_Pole);

void Move_Pole::describe(TypeInfo& t) {
    t.field("st", &Move_Pole::st);
    t.field("end", &Move_Pole::end);
    t.field("value", &Move_Pole::value);
    t.field("Move", &Move_Pole::Move);
    t.field("down", &Move_Pole::down);
    t.field("up", &Move_Pole::up);
}

void Move_Pole::Start() {
    st = transform().localPosition().y;
    if (down) end = st - value;
    else if (up) end = st + value;
    StartRoutine("raiseAndLower", raiseAndLower());
}

Routine Move_Pole::raiseAndLower() {
    while (true) {
        // With Move at its default of true, the pole rests at st for this first second.
        co_await WaitSeconds(1);
        Move = false;
        co_await WaitSeconds(1);
        Move = true;
    }
}

void Move_Pole::Update() {
    Transform& t = transform();
    const Vec3 now = t.localPosition();
    const float target = Move ? st : end;
    // A gap of 10 shrinks to 9, then 8.1, so the pace follows the frame rate.
    t.setLocalPosition(Vec3(now.x, now.y + (target - now.y) * kStep, now.z));
}

}  // namespace tsim
