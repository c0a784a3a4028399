#include "platform/backends/gl/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/media/BlockLetters.h"

namespace tsim::gl {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Keeps the triangle's winding in step with its outward side, whatever order the caller used,
// so that a normal computed later from the corners agrees with the stored one.
void emit(std::vector<LocalTriangle>& out, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward,
          const Vec3& ta = Vec3(1), const Vec3& tb = Vec3(1), const Vec3& tc = Vec3(1)) {
    const Vec3 n = glm::cross(b - a, c - a);
    const float area2 = glm::length(n);
    if (!(area2 > 1e-12f)) return;
    if (glm::dot(n, outward) < 0)
        out.push_back({a, c, b, -n / area2, {ta, tc, tb}});
    else
        out.push_back({a, b, c, n / area2, {ta, tb, tc}});
}

// The corners must go round the edge in order, either way round, because the split runs along
// p0-p2. Each half is wound on its own, so a quad with two coinciding corners still yields one
// triangle.
void quad(std::vector<LocalTriangle>& out, const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3,
          const Vec3& outward) {
    emit(out, p0, p1, p2, outward);
    emit(out, p0, p2, p3, outward);
}

void box(std::vector<LocalTriangle>& out, const Vec3& half) {
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        // The modulo picks the two axes that span the face: for axis 1 (Y), u runs along Z and v
        // along X. With a half size of 0 on one axis, the four faces that need it vanish and two
        // opposite-facing ones remain in the same plane.
        const Vec3 u = axes[(axis + 1) % 3] * half[(axis + 1) % 3];
        const Vec3 v = axes[(axis + 2) % 3] * half[(axis + 2) % 3];
        for (float side : {1.0f, -1.0f}) {
            const Vec3 n = axes[axis] * side;
            const Vec3 c = n * half[axis];
            quad(out, c - u - v, c + u - v, c + u + v, c - u + v, n);
        }
    }
}

Vec3 ring(float radius, float y, int i, int segments) {
    // The wrap makes corner `segments` the very same point as corner 0, so the outline closes
    // without a rounding crack. It also means segments must not be 0.
    const float a = kTwoPi * static_cast<float>(i % segments) / static_cast<float>(segments);
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

void cylinder(std::vector<LocalTriangle>& out, float radius, float halfHeight, int segments) {
    const Vec3 top(0, halfHeight, 0), bottom(0, -halfHeight, 0);
    for (int i = 0; i < segments; ++i) {
        const Vec3 b0 = ring(radius, -halfHeight, i, segments), b1 = ring(radius, -halfHeight, i + 1, segments);
        const Vec3 t0 = ring(radius, halfHeight, i, segments), t1 = ring(radius, halfHeight, i + 1, segments);
        // The edge's midpoint and the bottom centre share one height, so this hint is horizontal.
        // Only its sign against the normal matters, not its length.
        const Vec3 side = (b0 + b1) * 0.5f - bottom;
        quad(out, b0, b1, t1, t0, side);
        emit(out, top, t0, t1, Vec3(0, 1, 0));
        emit(out, bottom, b0, b1, Vec3(0, -1, 0));
    }
}

void cone(std::vector<LocalTriangle>& out, float radius, float halfHeight, int segments) {
    const Vec3 tip(0, halfHeight, 0), base(0, -halfHeight, 0);
    for (int i = 0; i < segments; ++i) {
        const Vec3 b0 = ring(radius, -halfHeight, i, segments), b1 = ring(radius, -halfHeight, i + 1, segments);
        // The hint is level although the face slopes; that is enough to choose the side, and the
        // stored normal comes from the corners and keeps the slope.
        emit(out, b0, b1, tip, (b0 + b1) * 0.5f - base);
        emit(out, base, b0, b1, Vec3(0, -1, 0));
    }
}

void sphere(std::vector<LocalTriangle>& out, float radius, int segments) {
    // Half as many rings as segments gives steps of equal angle both ways: 12 segments make 6
    // rings of 30 degrees. Two is the least that leaves a ring between the poles.
    const int rings = std::max(2, segments / 2);
    auto point = [&](int lat, int lon) {
        const float polar = kTwoPi * 0.5f * static_cast<float>(lat) / static_cast<float>(rings);
        const float azimuth = kTwoPi * static_cast<float>(lon % segments) / static_cast<float>(segments);
        const float r = radius * std::sin(polar);
        return Vec3(r * std::cos(azimuth), radius * std::cos(polar), r * std::sin(azimuth));
    };
    for (int lat = 0; lat < rings; ++lat)
        for (int lon = 0; lon < segments; ++lon) {
            const Vec3 p00 = point(lat, lon), p01 = point(lat, lon + 1);
            const Vec3 p10 = point(lat + 1, lon), p11 = point(lat + 1, lon + 1);
            // The sphere is centred on the origin, so the mean of a patch's corners already points
            // outward.
            const Vec3 outward = (p00 + p01 + p10 + p11) * 0.25f;
            emit(out, p00, p10, p11, outward);  // a pole's degenerate half drops out here
            emit(out, p00, p11, p01, outward);
        }
}

// Ground in n×n cells with its corners raised; each cell split along the diagonal that keeps it
// nearer flat. Tiles side by side share their edge corners, so no crack opens between them.
void terrain(std::vector<LocalTriangle>& out, const Vec3& half, int n, const std::vector<float>& heights,
             const std::vector<float>& tints) {
    const size_t corners = static_cast<size_t>(n + 1) * static_cast<size_t>(n + 1);
    const bool raised = heights.size() == corners, tinted = tints.size() == 3 * corners;
    auto at = [&](int i, int k) {
        const float h = raised ? heights[static_cast<size_t>(k) * (n + 1) + i] : 0.0f;
        return Vec3(-half.x + 2 * half.x * static_cast<float>(i) / static_cast<float>(n), h,
                    -half.z + 2 * half.z * static_cast<float>(k) / static_cast<float>(n));
    };
    auto tint = [&](int i, int k) {
        if (!tinted) return Vec3(1);
        const size_t c = 3 * (static_cast<size_t>(k) * (n + 1) + i);
        return Vec3(tints[c], tints[c + 1], tints[c + 2]);
    };
    const Vec3 up(0, 1, 0);
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < n; ++i) {
            const Vec3 p00 = at(i, k), p10 = at(i + 1, k), p11 = at(i + 1, k + 1), p01 = at(i, k + 1);
            const Vec3 t00 = tint(i, k), t10 = tint(i + 1, k), t11 = tint(i + 1, k + 1), t01 = tint(i, k + 1);
            if (std::abs(p00.y - p11.y) <= std::abs(p10.y - p01.y)) {
                emit(out, p00, p10, p11, up, t00, t10, t11);
                emit(out, p00, p11, p01, up, t00, t11, t01);
            } else {
                emit(out, p00, p10, p01, up, t00, t10, t01);
                emit(out, p10, p11, p01, up, t10, t11, t01);
            }
        }
}

// Each block of the letters a slab standing out of the sign behind; the back is left open.
void lettering(std::vector<LocalTriangle>& out, const Vec3& half, std::string_view text) {
    const float cell = 2 * half.y / static_cast<float>(BlockLetters::kRows);
    const float left = -cell * static_cast<float>(BlockLetters::width(text)) / 2;
    for (const LetterBlock& b : BlockLetters::blocks(text)) {
        const float x0 = left + b.x0 * cell, x1 = left + b.x1 * cell, y0 = -half.y + b.y0 * cell, y1 = -half.y + b.y1 * cell;
        const float front = -half.z, back = half.z;
        quad(out, {x0, y0, front}, {x1, y0, front}, {x1, y1, front}, {x0, y1, front}, {0, 0, -1});
        quad(out, {x0, y1, front}, {x1, y1, front}, {x1, y1, back}, {x0, y1, back}, {0, 1, 0});
        quad(out, {x0, y0, front}, {x1, y0, front}, {x1, y0, back}, {x0, y0, back}, {0, -1, 0});
        quad(out, {x0, y0, front}, {x0, y1, front}, {x0, y1, back}, {x0, y0, back}, {-1, 0, 0});
        quad(out, {x1, y0, front}, {x1, y1, front}, {x1, y1, back}, {x1, y0, back}, {1, 0, 0});
    }
}

}  // namespace

std::vector<LocalTriangle> MeshBuilder::build(MeshKind kind, const Vec3& size, int segments, const std::vector<float>& heights,
                                              std::string_view text, const std::vector<float>& tints) {
    std::vector<LocalTriangle> out;
    const Vec3 half = size * 0.5f;
    switch (kind) {
        case MeshKind::Box: box(out, half); break;
        case MeshKind::Cylinder: cylinder(out, half.x, half.y, segments); break;
        case MeshKind::Cone: cone(out, half.x, half.y, segments); break;
        case MeshKind::Sphere: sphere(out, half.x, segments); break;
        case MeshKind::Plane: {
            // In cells of at most kPlaneCell, so that light and fog worked out at the corners
            // hold across a plane as large as the ground.
            auto cells = [](float side) { return std::clamp(static_cast<int>(std::ceil(side / kPlaneCell)), 1, kMaxPlaneCells); };
            const int nx = cells(2 * half.x), nz = cells(2 * half.z);
            auto at = [&](int i, int k) {
                return Vec3(-half.x + 2 * half.x * static_cast<float>(i) / static_cast<float>(nx), 0,
                            -half.z + 2 * half.z * static_cast<float>(k) / static_cast<float>(nz));
            };
            for (int i = 0; i < nx; ++i)
                for (int k = 0; k < nz; ++k) quad(out, at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k + 1), {0, 1, 0});
            break;
        }
        case MeshKind::Quad:
            quad(out, {-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}, {0, 0, -1});
            break;
        case MeshKind::Terrain: terrain(out, half, segments, heights, tints); break;
        case MeshKind::Lettering: lettering(out, half, text); break;
    }
    return out;
}

std::vector<LocalTriangle> MeshBuilder::build(const MeshRenderer& r) {
    return build(r.mesh, r.effectiveSize(), r.effectiveSegments(), r.effectiveHeights(), r.text, r.effectiveTints());
}

bool MeshBuilder::bake(const std::vector<LocalTriangle>& triangles, const glm::mat4& world, const Color& color,
                       std::vector<SceneVertex>& out) {
    const glm::mat3 linear(world);
    const float det = glm::determinant(linear);
    if (!std::isfinite(det) || std::abs(det) < 1e-12f) return false;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f)); };
    const uint8_t r = byte(color.r), g = byte(color.g), b = byte(color.b), a = byte(color.a);
    for (const LocalTriangle& t : triangles) {
        const Vec3 n = glm::normalize(normalMatrix * t.normal);
        const Vec3* corners[3] = {&t.a, &t.b, &t.c};
        for (int k = 0; k < 3; ++k) {
            const glm::vec4 w = world * glm::vec4(*corners[k], 1.0f);
            const Vec3& tint = t.tint[static_cast<size_t>(k)];
            if (tint == Vec3(1))
                out.push_back({w.x, w.y, w.z, n.x, n.y, n.z, r, g, b, a});
            else
                out.push_back({w.x, w.y, w.z, n.x, n.y, n.z, byte(color.r * tint.x), byte(color.g * tint.y), byte(color.b * tint.z), a});
        }
    }
    return true;
}

}  // namespace tsim::gl
