#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tsim {

// Position, rotation and scale of an object, local to its parent; world values are derived
// through the parents on each read, so there is no cache to keep in step. Every change made
// through the setters moves revision() on, so a reader that remembers it (the renderer) can
// tell an unchanged pose without working it out again, and tells the engine's change notices.
class Transform : public Component {
    TSIM_TYPE(Transform, Component)
public:
    static void describe(TypeInfo& t);

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        changed();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        changed();
    }
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(const Vec3& degrees);

    Vec3 position() const;
    void setPosition(const Vec3& world);
    Quat rotation() const;
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const;
    void setEulerAngles(const Vec3& degrees);
    Vec3 lossyScale() const;

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;

    void lookAt(const Vec3& worldTarget, const Vec3& up = Vec3(0, 1, 0));
    void rotate(const Vec3& eulerDegrees);  // in local space
    void translate(const Vec3& delta);      // in world space

    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const;

    // Moves on with each change of this transform's own values (not its parents').
    unsigned long long revision() const { return revision_; }

    Transform* parent() const;
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* child(int index) const;

private:
    void changed() {
        ++revision_;
        noticeChange();
    }

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    unsigned long long revision_ = 0;
};

}  // namespace tsim
