#pragma once
// Where one picture of the UI differs from another, as a few rectangles of the window: people
// strolling at one side of a menu and a gift fading at the other are two small areas to draw
// again, not the one large rectangle that holds both.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/backends/gl/UiVertex.h"

namespace tsim::gl {

// A rectangle of the window in pixels, origin top-left as the UI's vertices have it.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 past the last pixel
    int area() const { return (x1 - x0) * (y1 - y0); }
    bool operator==(const PixelRect&) const = default;
};

// Each area costs a pass over the UI's triangles: past this many, the two whose union wastes
// least become one.
constexpr size_t kMaxChangedAreas = 4;

// The areas where the triangles of `now` (its first `nowCount` vertices) and of `shown` (its
// first `shownCount`) differ: each changed triangle where it was and where it is, with a
// margin for the smoothing of edges; areas that touch or lie a few pixels apart become one.
// When the counts differ (a number that gained a digit), the triangles after the change are
// matched from the end. Empty when nothing changed on the screen; nothing when together the
// areas cover more than `maxShare` of a window of this size, which is then drawn whole.
std::optional<std::vector<PixelRect>> changedAreas(const std::vector<UiVertex>& now, size_t nowCount, const std::vector<UiVertex>& shown,
                                                   size_t shownCount, int width, int height, float maxShare,
                                                   size_t maxAreas = kMaxChangedAreas);

}  // namespace tsim::gl
