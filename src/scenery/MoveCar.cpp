/*
 * Moves a car along its forward axis in Update, while a routine flips the shared isForward every
 * 30 seconds, which makes a leg about 210 units long.
 */
#include "scenery/MoveCar.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace tsim {

TSIM_REGISTER(MoveCar);

void MoveCar::describe(TypeInfo& t) {
    t.field("Move", &MoveCar::Move);
    t.field("Pos", &MoveCar::Pos);
    t.field("isForward", &MoveCar::isForward);
    t.field("Get_Scale", &MoveCar::Get_Scale);
}

void MoveCar::Start() {
    Pos = transform().position();
    Get_Scale = transform().localScale().z;
    StartRoutine("turnRound", turnRound());
}

Routine MoveCar::turnRound() {
    while (true) {
        co_await WaitSeconds(kTurnSeconds);
        isForward = !isForward;
    }
}

void MoveCar::Update() {
    // The routine goes on flipping isForward while Move is off, so a car may set off again in the
    // other direction.
    if (!Move) return;
    Transform& t = transform();
    t.translate((isForward ? t.forward() : -t.forward()) * (kSpeed * Time::deltaTime()));
    t.setLocalScale(Vec3(Get_Scale, Get_Scale, isForward ? Get_Scale : -Get_Scale));
}

}  // namespace tsim
