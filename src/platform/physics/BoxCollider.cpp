#include "platform/physics/BoxCollider.h"

#include "platform/core/SceneObject.h"  // TSIM_REGISTER needs the object to add itself to
#include "platform/core/Transform.h"

namespace tsim {

TSIM_REGISTER(BoxCollider);

void BoxCollider::describe(TypeInfo& t) {
    t.field("center", &BoxCollider::center);
    t.field("size", &BoxCollider::size);
}

OrientedBox BoxCollider::worldBox() const {
    const Transform& t = transform();
    const Quat rotation = t.rotation();
    OrientedBox box;
    box.centre = t.transformPoint(center);
    box.axes[0] = rotation * Vec3(1, 0, 0);
    box.axes[1] = rotation * Vec3(0, 1, 0);
    box.axes[2] = rotation * Vec3(0, 0, 1);
    // A mirrored (negative) scale still spans the same box.
    box.halfSize = glm::abs(size * t.lossyScale()) * 0.5f;
    return box;
}

}  // namespace tsim
