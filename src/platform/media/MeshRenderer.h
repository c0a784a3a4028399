#pragma once
// A renderer of a procedural mesh: a kind and its sizes, centred on the object (the renderer
// builds the triangles; no model files). What `size` means per kind:
//   box       x, y, z extents
//   cylinder  x = diameter, y = height, upright
//   cone      x = base diameter, y = height, tip up
//   sphere    x = diameter
//   plane     x by z, lying flat at y = 0, facing up
//   quad      x by y, upright, facing -z
// Round kinds use `segments` around their axis.
#include "platform/core/Math.h"
#include "platform/media/Renderer.h"

namespace tsim {

enum class MeshKind { Box, Cylinder, Cone, Sphere, Plane, Quad };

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

    // Sizes as drawn: negative or non-numeric sizes count as 0.
    Vec3 effectiveSize() const;
    int effectiveSegments() const;  // kMinSegments..kMaxSegments
    MeshBounds localBounds() const;
};

}  // namespace tsim
