/*
 * Collects frame timings and turns them into a text report. A frame runs from begin() through its
 * mark() calls, each charging the time since the previous one to a phase; end() then files the
 * total and the phase sums at the same index of parallel lists. The report reads percentiles from
 * those lists and uses the shared index to take the longest frame apart.
 */
#include "platform/backends/gl/FrameBench.h"

#include <algorithm>
#include <cstdio>

namespace tsim::gl {

namespace {
constexpr const char* kPhaseNames[FrameBench::kPhases] = {"game step", "renderer CPU", "GPU wait", "swap"};

double millisecondsBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}
}  // namespace

// Sorts its own copy, so the caller's frame order stays intact. Adding 0.5 before the cut to an
// integer rounds the rank: with 10 values, share 0.95 gives 0.95 * 9 + 0.5 = 9.05, so index 9, the
// largest.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double at = std::clamp(share, 0.0, 1.0) * static_cast<double>(values.size() - 1) + 0.5;
    return values[std::min(values.size() - 1, static_cast<size_t>(at))];
}

void FrameBench::begin() {
    start_ = last_ = Clock::now();
    current_.fill(0);
}

void FrameBench::mark(Phase phase) {
    const Clock::time_point now = Clock::now();
    current_[static_cast<size_t>(phase)] += millisecondsBetween(last_, now);
    last_ = now;
}

void FrameBench::shift(Phase from, Phase to, double milliseconds) {
    // Limited to what the source phase holds, so no phase turns negative and the sum of the phases
    // stays the same.
    const double moved = std::clamp(milliseconds, 0.0, current_[static_cast<size_t>(from)]);
    current_[static_cast<size_t>(from)] -= moved;
    current_[static_cast<size_t>(to)] += moved;
}

void FrameBench::end() {
    // Time after the last mark counts here but in no phase: it is the report's "rest".
    totals_.push_back(millisecondsBetween(start_, Clock::now()));
    for (size_t i = 0; i < phases_.size(); ++i) phases_[i].push_back(current_[i]);
}

double FrameBench::total(double share) const { return percentile(totals_, share); }

double FrameBench::phase(Phase p, double share) const { return percentile(phases_[static_cast<size_t>(p)], share); }

std::string FrameBench::report() const {
    std::string out;
    char line[200];
    std::snprintf(line, sizeof line, "frames %zu  frame time p50 %.2f ms  p95 %.2f ms  max %.2f ms\n", frames(), total(0.5),
                  total(0.95), total(1.0));
    out += line;
    for (int i = 0; i < kPhases; ++i) {
        const auto p = static_cast<Phase>(i);
        std::snprintf(line, sizeof line, "  %-13s p50 %6.2f  p95 %6.2f  max %6.2f ms\n", kPhaseNames[i], phase(p, 0.5),
                      phase(p, 0.95), phase(p, 1.0));
        out += line;
    }
    if (!totals_.empty()) {
        const size_t worst = static_cast<size_t>(std::max_element(totals_.begin(), totals_.end()) - totals_.begin());
        std::snprintf(line, sizeof line, "  longest frame #%zu: %.2f ms = step %.2f + renderer %.2f + GPU %.2f + swap %.2f (+ rest)\n",
                      worst, totals_[worst], phases_[0][worst], phases_[1][worst], phases_[2][worst], phases_[3][worst]);
        out += line;
    }
    return out;
}

}  // namespace tsim::gl
