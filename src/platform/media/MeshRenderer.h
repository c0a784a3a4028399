#pragma once
// A renderer of a procedural mesh: a kind and its sizes, centred on the object (the renderer
// builds the triangles; no model files). What `size` means per kind:
//   box       x, y, z extents
//   cylinder  x = diameter, y = height, upright
//   cone      x = base diameter, y = height, tip up
//   sphere    x = diameter
//   plane     x by z, lying flat at y = 0, facing up
//   quad      x by y, upright, facing -z
//   terrain   x by z of ground in `segments` cells a side, its corners raised by `heights`
//   lettering `text` in block capitals y tall (as wide as the text makes it), z deep, facing -z
// Round kinds use `segments` around their axis.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/media/Renderer.h"

namespace tsim {

enum class MeshKind { Box, Cylinder, Cone, Sphere, Plane, Quad, Terrain, Lettering };

struct MeshBounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
};

class MeshRenderer : public Renderer {
    TSIM_TYPE(MeshRenderer, Renderer)
public:
    static constexpr int kMinSegments = 3;
    static constexpr int kMaxSegments = 128;

    static void describe(TypeInfo& t);

    MeshKind mesh = MeshKind::Box;
    Vec3 size{1, 1, 1};
    int segments = 16;
    // Terrain only: the heights of the (segments + 1)² cell corners, row after row from -z to +z,
    // each row from -x to +x. Any other count (or a value that is not a number) lies flat.
    std::vector<float> heights;
    // Terrain only: a colour for each corner (r, g, b, three numbers each, in the order of
    // `heights`) that multiplies the material's, blended across each cell so that neighbouring
    // fields and countries fade into each other. Any other count leaves the material's colour.
    std::vector<float> tints;
    // Lettering only: the words written.
    std::string text;

    // Sizes as drawn: negative or non-numeric sizes count as 0.
    Vec3 effectiveSize() const;
    int effectiveSegments() const;  // kMinSegments..kMaxSegments
    MeshBounds localBounds() const;
    // The terrain's corner heights as drawn (empty when they lie flat), and a key that differs
    // between two different sets of heights: terrain tiles are built one by one, not shared.
    const std::vector<float>& effectiveHeights() const;
    const std::vector<float>& effectiveTints() const;  // empty when they leave the material's colour
    std::uint64_t heightsKey() const;
    // What tells two meshes of one kind, size and segments apart: the terrain's heights and
    // tints, the lettering's text; 0 for the other kinds.
    std::uint64_t shapeKey() const;
};

}  // namespace tsim
