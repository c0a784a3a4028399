#pragma once
#include "platform/physics/Collider.h"

namespace tsim {

// A box around `center` (in the object's local space) of `size` (local units). It turns with
// the object and is scaled by the lossy scale of its transform, so a scaled parent scales it.
class BoxCollider : public Collider {
    TSIM_TYPE(BoxCollider, Collider)
public:
    static void describe(TypeInfo& t);

    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

    OrientedBox worldBox() const override;
};

}  // namespace tsim
