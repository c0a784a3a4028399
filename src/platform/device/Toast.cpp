/*
 * Runs messages one at a time: advance() uses up the front one's time while the others wait with
 * theirs untouched.
 */
#include "platform/device/Toast.h"

#include <algorithm>
#include <cmath>

namespace tsim {

void Toast::show(const std::string& text, double seconds) {
    history_.push_back(text);
    if (history_.size() > kMaxHistory) history_.erase(history_.begin());
    if (text.empty()) return;
    if (!std::isfinite(seconds) || seconds <= 0) seconds = kShortSeconds;
    // The same text twice in a row (a button pressed repeatedly) shows once.
    if (!queue_.empty() && queue_.back().text == text) {
        // A repeat of a waiting message takes the new duration; a repeat of the front one doesn't
        // extend it.
        if (queue_.size() > 1) queue_.back().remaining = seconds;
        return;
    }
    // Drops the oldest waiting message, sparing the front one.
    if (queue_.size() > kMaxWaiting) queue_.erase(queue_.begin() + 1);
    queue_.push_back({text, seconds, seconds});
}

void Toast::advance(double unscaledSeconds) {
    if (!(unscaledSeconds > 0)) return;
    // Leftover time carries over: with 1 second left, a step of 1.5 takes 0.5 from the next
    // message.
    while (!queue_.empty() && unscaledSeconds > 0) {
        Message& m = queue_.front();
        const double used = std::min(m.remaining, unscaledSeconds);
        m.remaining -= used;
        unscaledSeconds -= used;
        if (m.remaining <= 1e-9) queue_.pop_front();
    }
}

void Toast::clear() {
    queue_.clear();
    history_.clear();
}

}  // namespace tsim
