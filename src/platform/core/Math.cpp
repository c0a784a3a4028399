/*
 * Converts between Euler angles, axes, directions and quaternions, and steps or limits vectors,
 * floats and angles. Angles are degrees at the interface and radians only inside the trigonometry.
 * The functions hold no state; the interpolating ones pass t through clamp01 first, so a t outside
 * 0..1 gives an end value.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace tsim::math {

Quat identity() { return Quat(1, 0, 0, 0); }

Quat angleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

Quat fromEuler(const Vec3& d) {
    // Z first, then X, then Y: q = qy * qx * qz.
    return angleAxis(d.y, {0, 1, 0}) * angleAxis(d.x, {1, 0, 0}) * angleAxis(d.z, {0, 0, 1});
}

static float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative such as -1e-9 becomes exactly 360 in float when 360 is added, so it is
    // brought back to 0 to keep the result below 360.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vec3 toEuler(const Quat& qIn) {
    const Quat qn = glm::normalize(qIn);
    const double x = qn.x, y = qn.y, z = qn.z, w = qn.w;
    // Entries of R = Ry * Rx * Rz, in double: near straight up or down float loses the angles.
    const double m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
    const double m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
    const double m20 = 2 * (x * z - w * y), m00 = 1 - 2 * (y * y + z * z);
    const double sinX = std::clamp(2 * (w * x - y * z), -1.0, 1.0);
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);  // |cos X|, from the other entries
    double ex = std::atan2(sinX, cosX), ey, ez;
    // m02, m22, m10 and m11 each carry a factor cos X, so as it nears zero their ratios hold
    // little but rounding noise.
    if (cosX > 1e-6) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Straight up or down: Y and Z turn about the same axis; give it all to Y.
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    auto degrees = [](double r) { return wrap360(static_cast<float>(r * 180.0 / 3.14159265358979323846)); };
    return {degrees(ex), degrees(ey), degrees(ez)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return identity();
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);  // looking straight up or down
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat nlerp(const Quat& a, const Quat& b, float t) {
    t = clamp01(t);
    // q and -q are the same rotation; flipping b when the dot product is negative blends along the
    // shorter way.
    const float sign = glm::dot(a, b) < 0 ? -1.0f : 1.0f;
    Quat q(a.w + (sign * b.w - a.w) * t, a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
           a.z + (sign * b.z - a.z) * t);
    return glm::normalize(q);
}

Quat slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, clamp01(t)); }

Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxDelta) {
    const Vec3 d = to - from;
    const float len = glm::length(d);
    // The zero test matters for a negative maxDelta, where the first test fails and d / len would
    // divide by zero.
    if (len <= maxDelta || len == 0.0f) return to;
    return from + d / len * maxDelta;
}

float moveTowards(float from, float to, float maxDelta) {
    if (std::fabs(to - from) <= maxDelta) return to;
    return from + std::copysign(maxDelta, to - from);
}

float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float clampAngle(float angle, float lo, float hi) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return clamp(angle, lo, hi);
}

float deltaAngle(float current, float target) {
    // From 350 to 10 the difference is -340, which the last step turns into 20, the short way
    // round.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace tsim::math
