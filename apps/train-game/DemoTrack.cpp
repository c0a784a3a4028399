/*
 * Samples the curve at each metre of z and stores the running length beside each point, so a
 * distance can be turned into a position by search and interpolation.
 */
#include "DemoTrack.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace tsim::demo {

float DemoTrack::xAt(float z) { return 38.0f * std::sin(z / 140.0f) - 0.00012f * z * z; }

DemoTrack::DemoTrack() {
    for (float z = kStart; z <= kEnd; z += 1.0f) {
        const Vec3 p(xAt(z), 0, z);
        distances_.push_back(points_.empty() ? 0.0f : distances_.back() + glm::distance(points_.back(), p));
        points_.push_back(p);
    }
}

Vec3 DemoTrack::pointAt(float d) const {
    d = std::clamp(d, 0.0f, length());
    const size_t i = static_cast<size_t>(std::upper_bound(distances_.begin(), distances_.end(), d) - distances_.begin());
    if (i == 0) return points_.front();
    if (i >= points_.size()) return points_.back();
    // Samples are at least 1 m apart, so the divisor is never zero; a distance equal to the full
    // length has already returned the last point.
    const float t = (d - distances_[i - 1]) / (distances_[i] - distances_[i - 1]);
    return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
}

Vec3 DemoTrack::directionAt(float d) const {
    const Vec3 a = pointAt(d - 0.5f), b = pointAt(d + 0.5f);
    const Vec3 v = b - a;
    return glm::length(v) > 1e-6f ? glm::normalize(v) : Vec3(0, 0, 1);
}

}  // namespace tsim::demo
