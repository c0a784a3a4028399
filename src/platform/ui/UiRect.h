#pragma once
#include "platform/core/Math.h"

namespace tsim {

// An axis-aligned rectangle in canvas units (origin at the lower-left, +Y up).
// A rectangle whose max lies below its min (offsets that cross) contains nothing.
struct UiRect {
    Vec2 min{0.0f, 0.0f};
    Vec2 max{0.0f, 0.0f};

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(const Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace tsim
