#pragma once
// The UI's triangles in two lists for drawing: the fully opaque flat ones, drawn first without
// blending and front to back so each covered pixel is written once, and the rest (see-through,
// rounded edges, glyphs, icons), blended afterwards in painter's order. Each triangle keeps its
// place in painter's order as its depth, so what was on top stays on top.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/backends/gl/UiVertex.h"

namespace tsim::gl {

// Indices into `vertices` (three to a triangle).
struct UiLayers {
    std::vector<uint32_t> opaque;   // the top-most first
    std::vector<uint32_t> blended;  // in painter's order
};

// Whether a triangle covers its pixels entirely: flat colour, alpha 255.
bool isOpaque(const UiVertex* triangle);

// Of the vertices [first, end) only (a whole number of triangles each).
void splitUiLayers(const std::vector<UiVertex>& vertices, UiLayers& out, size_t first = 0, size_t end = SIZE_MAX);

}  // namespace tsim::gl
