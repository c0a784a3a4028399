#pragma once
// Space is left-handed, +Y up, +Z forward, in scene metres. Euler angles are degrees applied
// Z, then X, then Y. Only the renderer's view matrix knows any other convention.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tsim {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

namespace math {

constexpr float kPi = 3.14159265358979f;

Quat identity();
Quat fromEuler(const Vec3& degrees);
Vec3 toEuler(const Quat& q);  // each angle in [0, 360)
Quat angleAxis(float degrees, const Vec3& axis);

// The rotation whose +Z points along `forward` and whose +Y is as close to `up` as it can be.
// A zero forward gives the identity.
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

// Normalised linear interpolation of rotations; t is limited to 0..1.
Quat nlerp(const Quat& a, const Quat& b, float t);
Quat slerp(const Quat& a, const Quat& b, float t);

// Moves `from` toward `to` by at most maxDelta, landing exactly on `to` when closer.
Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxDelta);
float moveTowards(float from, float to, float maxDelta);
float distance(const Vec3& a, const Vec3& b);
float clamp(float v, float lo, float hi);
float clamp01(float v);
float lerp(float a, float b, float t);
// Clamps an angle in degrees to [lo, hi] after wrapping it into (-360, 360).
float clampAngle(float angle, float lo, float hi);
float deltaAngle(float current, float target);

}  // namespace math
}  // namespace tsim
