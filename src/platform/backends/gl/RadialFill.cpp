#include "platform/backends/gl/RadialFill.h"

#include <algorithm>
#include <cmath>

namespace tsim::gl {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

Vec2 direction(float degrees) { return {std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)}; }

// Where a ray from `c` (inside the rectangle or on its border) leaves the rectangle.
Vec2 border(const UiRect& r, const Vec2& c, const Vec2& d) {
    // A ray along an edge has a rounding crumb across it, which must not count as crossing.
    const float eps = 1e-5f * (std::abs(d.x) + std::abs(d.y));
    float t = 1e30f;
    if (d.x > eps) t = std::min(t, (r.max.x - c.x) / d.x);
    if (d.x < -eps) t = std::min(t, (r.min.x - c.x) / d.x);
    if (d.y > eps) t = std::min(t, (r.max.y - c.y) / d.y);
    if (d.y < -eps) t = std::min(t, (r.min.y - c.y) / d.y);
    return c + d * std::max(0.0f, t);
}

}  // namespace

std::vector<Vec2> radialFan(const UiRect& r, Image::FillMethod method, int origin, bool clockwise, float amount) {
    std::vector<Vec2> fan;
    amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    if (amount <= 0 || r.width() <= 0 || r.height() <= 0) return fan;
    Vec2 centre = r.center();
    float start = 0, range = 360;
    const float dir = clockwise ? -1.0f : 1.0f;
    if (method == Image::FillMethod::Radial360) {
        static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        start = kStart[((origin % 4) + 4) % 4];
    } else if (method == Image::FillMethod::Radial180) {
        // The centre sits on the origin's edge and the fan sweeps the half facing inward.
        static constexpr float kOutward[4] = {-90, 180, 90, 0};  // bottom, left, top, right
        const int o = ((origin % 4) + 4) % 4;
        const float outward = kOutward[o];
        centre = r.center() + Vec2(direction(outward).x * r.width(), direction(outward).y * r.height()) * 0.5f;
        if (o == 0 || o == 2) centre.x = r.center().x; else centre.y = r.center().y;
        start = clockwise ? outward + 270 : outward + 90;
        range = 180;
    } else if (method == Image::FillMethod::Radial90) {
        // bottom-left, top-left, top-right, bottom-right; the fan sweeps the quarter facing inward.
        static constexpr float kInward[4] = {45, -45, -135, 135};
        const int o = ((origin % 4) + 4) % 4;
        const Vec2 corners[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
        centre = corners[o];
        start = clockwise ? kInward[o] + 45 : kInward[o] - 45;
        range = 90;
    } else {
        return fan;
    }
    // Angles are those of the rectangle squeezed to a square, so a wide image filled to a
    // quarter turn still reaches its corner exactly at the quarter.
    const Vec2 half = r.size() * 0.5f;
    auto toRect = [&](const Vec2& unit) { return Vec2(unit.x * half.x, unit.y * half.y); };
    const float sweep = range * amount;

    std::vector<float> steps = {0, sweep};
    const Vec2 corners[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
    for (const Vec2& corner : corners) {
        const Vec2 d = corner - centre;
        if (std::abs(d.x) < 1e-6f && std::abs(d.y) < 1e-6f) continue;
        const float angle = std::atan2(d.y / half.y, d.x / half.x) / kDegrees;
        float along = std::fmod((angle - start) * dir + 720.0f, 360.0f);
        if (along > 1e-3f && along < sweep - 1e-3f) steps.push_back(along);
    }
    std::sort(steps.begin(), steps.end());
    fan.push_back(centre);
    for (float along : steps) {
        const Vec2 d = toRect(direction(start + dir * along));
        fan.push_back(border(r, centre, d));
    }
    return fan;
}

float fanArea(const std::vector<Vec2>& fan) {
    float area = 0;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

}  // namespace tsim::gl
