/*
 * Judges frame times in windows of half a second and moves one rung at a time along the ladder.
 * Only an automatic choice that has not settled reacts; a fixed share ignores both the frame times
 * and the verdict at load.
 */
#include "platform/backends/gl/RenderScale.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace tsim::gl {

float RenderScale::chosenShare(float value) {
    if (!std::isfinite(value) || value <= 0 || value > 1) return 0;
    return std::max(value, kFloor);
}

RenderScale::RenderScale(float chosen)
    : automatic_(chosenShare(chosen) == 0), rung_(automatic_ ? kLadder[0] : Rung{chosenShare(chosen), kSmoothSamples}) {}

bool RenderScale::frameEnded(double milliseconds) {
    if (!automatic_ || settled_ || !std::isfinite(milliseconds) || milliseconds < 0) return false;
    window_.push_back(milliseconds);
    windowMs_ += milliseconds;
    if (windowMs_ < kWindowSeconds * 1000) return false;
    // With 26 frames the rank is 25 * 0.9 = 22.5, cut to 22, so three slower frames are let pass.
    const auto rank = static_cast<long>(static_cast<double>(window_.size() - 1) * kJudgedRank);
    std::nth_element(window_.begin(), window_.begin() + rank, window_.end());
    const double judged = window_[static_cast<size_t>(rank)];
    window_.clear();
    windowMs_ = 0;
    const double stepFrom = std::exchange(stepFromMs_, 0);
    if (judged <= kSlowFrameMs) return false;
    // After a step made at 40 ms, the next slow window must be judged at 38 ms or less, or the
    // step is undone.
    if (stepFrom > 0 && judged > stepFrom * kKeptGain) {
        rung_ = kLadder[--step_];
        settled_ = true;
        return true;
    }
    if (step_ + 1 >= static_cast<int>(std::size(kLadder))) return false;
    rung_ = kLadder[++step_];
    stepFromMs_ = judged;
    return true;
}

void RenderScale::judgedSmoothingAtLoad(bool fits) {
    if (!automatic_ || fits || rung_.samples == 0) return;
    while (kLadder[step_].samples > 0) ++step_;
    rung_ = kLadder[step_];
}

}  // namespace tsim::gl
