#pragma once
// The UI's triangles in lists for drawing: the fully opaque flat ones, drawn first without
// blending and front to back so each covered pixel is written once, and the rest (see-through,
// rounded edges, glyphs, icons), blended afterwards. Each triangle keeps its place in painter's
// order as its depth, so what was on top stays on top.
//
// The blended ones are drawn with one small program per kind (flat, rounded, distance field):
// a software GPU runs every branch of one program that does all three for every pixel, so a
// flat dim would pay for a glyph's texture look-up. They go in as few draws as painter's order
// allows: a triangle may move to an earlier draw of its kind as long as nothing of another
// kind that overlaps it comes between them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/backends/gl/ChangedAreas.h"
#include "platform/backends/gl/UiVertex.h"

namespace tsim::gl {

// One draw of blended triangles of one kind: `count` indices of UiLayers::blended from `first`.
struct UiDraw {
    float mode = kFlat;
    size_t first = 0, count = 0;
    bool operator==(const UiDraw&) const = default;
};

// Indices into `vertices` (three to a triangle).
struct UiLayers {
    std::vector<uint32_t> opaque;   // the top-most first
    std::vector<uint32_t> blended;  // draw by draw; within a draw, in painter's order
    std::vector<UiDraw> draws;
};

// Whether a triangle covers its pixels entirely: flat colour, alpha 255.
bool isOpaque(const UiVertex* triangle);

// Whether the vertices [0, end) hold an opaque flat rectangle over the whole window (a menu's
// backdrop): nothing drawn under the UI would show.
bool opaqueOverWindow(const std::vector<UiVertex>& vertices, size_t end, int width, int height);

// Of the vertices [first, end) only (a whole number of triangles each); with `within`, only
// the triangles that reach into it (the part of the window being drawn again).
void splitUiLayers(const std::vector<UiVertex>& vertices, UiLayers& out, size_t first = 0, size_t end = SIZE_MAX,
                   const PixelRect* within = nullptr);

}  // namespace tsim::gl
