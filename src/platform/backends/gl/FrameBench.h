#pragma once
// The frame-time benchmark's record: each frame split into the game step, the renderer's work
// on the CPU, the wait for the GPU to finish drawing, and the buffer swap, so the slowest part
// is plain from the report without a profiler.
#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace tsim::gl {

class FrameBench {
public:
    enum class Phase { Step, Render, GpuWait, Swap };
    static constexpr int kPhases = 4;

    // Starts a frame's clock.
    void begin();
    // The time since the last mark (or begin) belongs to `phase`.
    void mark(Phase phase);
    // Moves this many milliseconds of the frame from one phase to another (a part of a step
    // timed on its own).
    void shift(Phase from, Phase to, double milliseconds);
    // Ends the frame: its total is the time since begin().
    void end();

    size_t frames() const { return totals_.size(); }
    // The share-th (0..1) of the frames' totals, or of one phase, in milliseconds.
    double total(double share) const;
    double phase(Phase phase, double share) const;

    // Lines for the terminal: percentiles of the total and of each phase, and the longest frame
    // taken apart.
    std::string report() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_, last_;
    std::array<double, kPhases> current_{};
    std::vector<double> totals_;
    std::array<std::vector<double>, kPhases> phases_;
};

// The share-th (0..1) of the values by rank, nearest rank; 0 for none.
double percentile(std::vector<double> values, double share);

}  // namespace tsim::gl
