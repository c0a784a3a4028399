#include "platform/backends/gl/RenderScale.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tsim::gl {

float RenderScale::chosenShare(float value) {
    if (!std::isfinite(value) || value <= 0 || value > 1) return 0;
    return std::max(value, kFloor);
}

RenderScale::RenderScale(float chosen) : automatic_(chosenShare(chosen) == 0), scale_(automatic_ ? kSteps[0] : chosenShare(chosen)) {}

bool RenderScale::frameEnded(double milliseconds) {
    if (!automatic_ || !std::isfinite(milliseconds) || milliseconds < 0) return false;
    window_.push_back(milliseconds);
    windowMs_ += milliseconds;
    if (windowMs_ < kWindowSeconds * 1000) return false;
    // The median, so one hitch (a level's first bake, a save) does not cost a step.
    std::nth_element(window_.begin(), window_.begin() + static_cast<long>(window_.size() / 2), window_.end());
    const bool slow = window_[window_.size() / 2] > kSlowFrameMs;
    window_.clear();
    windowMs_ = 0;
    if (!slow || step_ + 1 >= static_cast<int>(std::size(kSteps))) return false;
    scale_ = kSteps[++step_];
    return true;
}

}  // namespace tsim::gl
