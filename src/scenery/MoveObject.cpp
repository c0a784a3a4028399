/*
 * Eases local x between two ends that Start fixes: the swing routine flips Move, and Update heads
 * for the end that Move selects.
 */
#include "scenery/MoveObject.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace tsim {

TSIM_REGISTER(MoveObject);

void MoveObject::describe(TypeInfo& t) {
    t.field("st", &MoveObject::st);
    t.field("end", &MoveObject::end);
    t.field("Move", &MoveObject::Move);
    t.field("Distance", &MoveObject::Distance);
    t.field("delay_Time", &MoveObject::delay_Time);
    t.field("Speed", &MoveObject::Speed);
    t.field("Left", &MoveObject::Left);
    t.field("right", &MoveObject::right);
}

void MoveObject::Start() {
    st = transform().localPosition().x;
    if (Left) end = st + Distance;
    else if (right) end = st - Distance;
    StartRoutine("swing", swing());
}

void MoveObject::OnEnable() {
    // Before Start the ends are not worked out yet, and Start launches the routine itself.
    if (started()) {
        StopRoutine("swing");
        StartRoutine("swing", swing());
    }
}

Routine MoveObject::swing() {
    while (true) {
        Move = false;
        co_await WaitSeconds(delay_Time);
        Move = true;
        co_await WaitSeconds(delay_Time);
    }
}

void MoveObject::Update() {
    Transform& t = transform();
    const Vec3 now = t.localPosition();
    // The clamp keeps a long frame from overshooting: at Speed 5 a frame of 0.02 seconds covers a
    // tenth of the remaining way, and one of 0.2 seconds or more covers all of it.
    const float k = math::clamp(Time::deltaTime() * Speed, 0.0f, 1.0f);
    const float target = Move ? st : end;
    t.setLocalPosition(Vec3(now.x + (target - now.x) * k, now.y, now.z));
}

}  // namespace tsim
