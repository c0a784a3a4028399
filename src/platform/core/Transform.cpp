/*
 * Converts between an object's local pose and the world. Reads climb the parent chain on each
 * call, so their cost grows with depth; the world setters bring a value into the parent's space
 * and store it as a local one. The pose setters end in changed(), directly or through another
 * setter. The tree itself is kept by the SceneObject, which the parent and child calls ask.
 */
#include "platform/core/Transform.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(Transform);

// These give access to the storage itself, so a write through a field does not run changed() or
// normalise the rotation.
void Transform::describe(TypeInfo& t) {
    t.field("localPosition", &Transform::localPosition_);
    t.field("localRotation", &Transform::localRotation_);
    t.field("localScale", &Transform::localScale_);
}

void Transform::setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    changed();
}
Vec3 Transform::localEulerAngles() const { return math::toEuler(localRotation_); }
void Transform::setLocalEulerAngles(const Vec3& d) {
    localRotation_ = math::fromEuler(d);
    changed();
}

Transform* Transform::parent() const {
    SceneObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vec3& world) {
    const Transform* p = parent();
    // With a root parent at (10, 0, 0), unrotated and scaled by 2, world (14, 0, 0) is stored as
    // (2, 0, 0).
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(const Quat& world) {
    const Transform* p = parent();
    // World is parent times local, so local is the parent's inverse times world; quaternion
    // products do not commute, so the order matters.
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    changed();
}

Vec3 Transform::eulerAngles() const { return math::toEuler(rotation()); }
void Transform::setEulerAngles(const Vec3& d) { setRotation(math::fromEuler(d)); }

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Multiplied axis by axis with no regard to rotation, so it is only approximate for an object
    // turned under an unevenly scaled parent.
    return p ? p->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, 1); }
Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }

void Transform::lookAt(const Vec3& target, const Vec3& upDir) {
    const Vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;  // already there: keep the heading
    setRotation(math::lookRotation(dir, upDir));
}

void Transform::rotate(const Vec3& d) {
    // Multiplying on the right turns about the object's own axes; normalising keeps rounding
    // errors from building up over many calls.
    localRotation_ = glm::normalize(localRotation_ * math::fromEuler(d));
    changed();
}
void Transform::translate(const Vec3& delta) { setPosition(position() + delta); }

Vec3 Transform::transformPoint(const Vec3& local) const {
    // Scale, then rotate, then move: (1, 0, 0) with scale 2, a quarter turn about z and position
    // (5, 0, 0) gives (5, 2, 0).
    const Vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    const Transform* p = parent();
    return p ? p->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    const Transform* p = parent();
    // Undoes the outermost parent first, then this transform's move, rotation and scale, the
    // reverse of transformPoint.
    const Vec3 inParent = p ? p->inverseTransformPoint(world) : world;
    const Vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to zero has no inverse; it yields 0 instead of an infinity or NaN that would
    // spread into stored positions.
    auto safeDiv = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y), safeDiv(unrotated.z, localScale_.z)};
}

Vec3 Transform::transformDirection(const Vec3& local) const { return rotation() * local; }

void Transform::setParent(Transform* p, bool worldPositionStays) {
    gameObject().setParent(p ? &p->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::child(int index) const {
    const auto& kids = gameObject().children();
    if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
    return &kids[index]->transform();
}

}  // namespace tsim
