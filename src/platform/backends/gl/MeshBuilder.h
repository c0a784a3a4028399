#pragma once
// The triangles of the procedural meshes a MeshRenderer names (see MeshRenderer.h for what
// each kind's size means). Meshes are built in the object's own space, centred on it, then
// baked into world space with one colour and flat normals, ready to join a batch.
#include <array>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/backends/gl/SceneVertex.h"
#include "platform/core/Math.h"
#include "platform/media/MeshRenderer.h"

namespace tsim::gl {

struct LocalTriangle {
    Vec3 a, b, c;
    Vec3 normal;  // facing out of the solid (up for a plane, -Z for a quad)
    // Each corner's colour, multiplying the material's: a terrain's tints, white elsewhere.
    std::array<Vec3, 3> tint{Vec3(1), Vec3(1), Vec3(1)};
};

class MeshBuilder {
public:
    // A plane is built in square-ish cells no wider than this (metres in its own space), at
    // most kMaxPlaneCells along a side: the scene's light and fog are worked out per vertex.
    static constexpr float kPlaneCell = 200;
    static constexpr int kMaxPlaneCells = 400;

    // Triangles of zero area (a size of 0 along an axis) are left out.
    // `heights`: a terrain's corners (MeshRenderer::effectiveHeights), empty for flat or other kinds.
    // `text`: a lettering's words. `tints`: a terrain's corner colours (MeshRenderer::effectiveTints).
    static std::vector<LocalTriangle> build(MeshKind kind, const Vec3& size, int segments,
                                            const std::vector<float>& heights = {}, std::string_view text = {},
                                            const std::vector<float>& tints = {});
    static std::vector<LocalTriangle> build(const MeshRenderer& renderer);

    // Appends the triangles moved by `world`, each vertex with its face's world normal and the
    // colour times its corner's tint (the alpha as given).
    // Returns false (and appends nothing) for a matrix that flattens the mesh.
    static bool bake(const std::vector<LocalTriangle>& triangles, const glm::mat4& world, const Color& color,
                     std::vector<SceneVertex>& out);
};

}  // namespace tsim::gl
