/*
 * Slides an object along local x in step with its pulse, both steered by the one Scaling flag and
 * covering the same fraction of their way per frame.
 */
#include "scenery/Scalling_Move.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "scenery/Scalling.h"

namespace tsim {

TSIM_REGISTER(Scalling_Move);

void Scalling_Move::describe(TypeInfo& t) {
    t.field("Scaling", &Scalling_Move::Scaling);
    t.field("Speed", &Scalling_Move::Speed);
    t.field("st", &Scalling_Move::st);
    t.field("end", &Scalling_Move::end);
    t.field("Move", &Scalling_Move::Move);
    t.field("Distance", &Scalling_Move::Distance);
    t.field("Left", &Scalling_Move::Left);
    t.field("right", &Scalling_Move::right);
}

void Scalling_Move::Start() {
    st = transform().localPosition().x;
    if (Left) end = st + Distance;
    else if (right) end = st - Distance;
}

void Scalling_Move::Update() {
    const float k = math::clamp(Speed, 0.0f, 1.0f);
    Transform& t = transform();
    const Vec3 p = t.localPosition();
    const float target = Scaling ? st : end;
    t.setLocalPosition(Vec3(p.x + (target - p.x) * k, p.y, p.z));
    // Done last because it may flip Scaling for the next frame. The pulse turns at 1.2 and 1.05,
    // so with k below 1 the slide turns back short of its ends.
    Scaling = Scalling::pulse(t, Scaling, k);
}

}  // namespace tsim
