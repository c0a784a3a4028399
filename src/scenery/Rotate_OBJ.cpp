/*
 * Turns an object by a fixed angle each frame, while an optional routine swaps the Left and right
 * flags that give the angle its sign.
 */
#include "scenery/Rotate_OBJ.h"

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace tsim {

TSIM_REGISTER(Rotate_OBJ);

void Rotate_OBJ::describe(TypeInfo& t) {
    t.field("Speed", &Rotate_OBJ::Speed);
    t.field("Left", &Rotate_OBJ::Left);
    t.field("right", &Rotate_OBJ::right);
    t.field("Rot_Z", &Rotate_OBJ::Rot_Z);
    t.field("Rot_Y", &Rotate_OBJ::Rot_Y);
    t.field("Rot_X", &Rotate_OBJ::Rot_X);
    t.field("Random_Rotation", &Rotate_OBJ::Random_Rotation);
    t.field("DelayTime", &Rotate_OBJ::DelayTime);
}

int Rotate_OBJ::drawDelay() { return Random::Range(2, 6); }  // 2..5 seconds

void Rotate_OBJ::Start() {
    DelayTime = drawDelay();
    if (Random_Rotation) StartRoutine("turnAbout", turnAbout());
}

Routine Rotate_OBJ::turnAbout() {
    while (true) {
        co_await WaitSeconds(DelayTime);
        DelayTime = drawDelay();
        // Whatever the flags were, exactly one is set afterwards; with neither set, the object
        // stands still until the first swap and then turns as Left.
        const bool wasLeft = Left;
        right = wasLeft;
        Left = !wasLeft;
    }
}

void Rotate_OBJ::Update() {
    // Left wins when both flags are set.
    const float angle = Left ? Speed : right ? -Speed : 0.0f;
    if (angle == 0) return;
    // One axis at a time: Rot_Z is tested before Rot_Y, and Rot_Y before Rot_X.
    if (Rot_Z) transform().rotate(Vec3(0, 0, angle));
    else if (Rot_Y) transform().rotate(Vec3(0, angle, 0));
    else if (Rot_X) transform().rotate(Vec3(angle, 0, 0));
}

}  // namespace tsim
