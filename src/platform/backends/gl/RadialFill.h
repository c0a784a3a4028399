#pragma once
// The outline of a radially filled image: a fan around the fill's centre (the rectangle's
// centre, the middle of an edge, or a corner), swept from the fill's origin by fillAmount of
// a full turn, a half or a quarter, clockwise or not. The first point is the centre; the rest
// run along the rectangle's border, corners included, so the fan covers the filled part exactly.
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace tsim::gl {

std::vector<Vec2> radialFan(const UiRect& rect, Image::FillMethod method, int origin, bool clockwise, float amount);

// The area a fan covers (for checks).
float fanArea(const std::vector<Vec2>& fan);

}  // namespace tsim::gl
