#pragma once
// Signed distances for drawing pictures in code: negative inside, in the picture's units.
// The shapes combine with min (union), max (intersection) and max(a, -b) (a cut out by b).
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace tsim::gl::sdf {

using P = glm::vec2;

constexpr float kPi = 3.14159265f;

inline float polygon(P p, std::initializer_list<P> points) {
    const P* v = points.begin();
    const size_t n = points.size();
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const P e = v[j] - v[i], w = p - v[i];
        const P b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

inline float circle(P p, P c, float r) { return glm::length(p - c) - r; }
inline float ring(P p, P c, float r, float halfThickness) { return std::abs(circle(p, c, r)) - halfThickness; }

inline float box(P p, P c, P half) {
    const P q = glm::abs(p - c) - half;
    return glm::length(glm::max(q, P(0))) + std::min(std::max(q.x, q.y), 0.0f);
}
// A box whose corners are rounded by `radius` (inside its half size).
inline float roundBox(P p, P c, P half, float radius) { return box(p, c, half - P(radius)) - radius; }
// The box between two corners.
inline float rect(P p, P min, P max) { return box(p, (min + max) * 0.5f, (max - min) * 0.5f); }

// A stroke from a to b with round ends.
inline float segment(P p, P a, P b, float halfThickness) {
    const P pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfThickness;
}

// The side of the line through `a` that `normal` points away from.
inline float halfPlane(P p, P a, P normal) { return glm::dot(p - a, glm::normalize(normal)); }

inline P rotate(P p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * p.x + s * p.y, -s * p.x + c * p.y};
}

// p turned into the first of `count` equal sectors round the origin (the one centred on +X),
// so one shape drawn there repeats round the circle.
inline P repeatAround(P p, int count) {
    const float step = 2 * kPi / static_cast<float>(count);
    const float sector = std::round(std::atan2(p.y, p.x) / step);
    return rotate(p, sector * step);
}

// A wedge from the origin, centred on +X, `halfAngle` (under a quarter turn) either side.
inline float wedge(P p, float halfAngle) {
    const float c = std::cos(halfAngle), s = std::sin(halfAngle);
    return -s * p.x + c * std::abs(p.y);
}

// An outline of a shape: `halfThickness` either side of its edge.
inline float outline(float d, float halfThickness) { return std::abs(d) - halfThickness; }
inline float cut(float d, float hole) { return std::max(d, -hole); }

}  // namespace tsim::gl::sdf
