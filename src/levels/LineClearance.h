#pragma once
// Points along every line of a level (the main line and its sidings), to keep things placed
// beside the track off the rails.
#include <vector>

#include "platform/core/Math.h"

namespace tsim {

class RouteGeometry;

class LineClearance {
public:
    explicit LineClearance(const RouteGeometry& geometry);
    // Whether `p` stands at least `margin` metres from every line.
    bool clearOf(const Vec3& p, float margin) const;

private:
    std::vector<Vec3> samples_;
};

}  // namespace tsim
