#include "app/StartClock.h"

#include <cstdio>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/device/DateTime.h"
#include "platform/device/Device.h"
#include "platform/device/ManualClock.h"

namespace tsim {

namespace {

// A clock that moves on by the unscaled time of whatever engine runs the frames; a new engine
// (a relaunch) starts its own count, and the clock goes on from where it stood.
class FrameClock : public Clock {
public:
    explicit FrameClock(const LocalMoment& m) { base_.setLocal(m.year, m.month, m.day, m.hour, m.minute, m.second); }
    DateTime now() const override {
        sync();
        return base_.now();
    }
    DateTime toLocal(int64_t utcTicks) const override { return base_.toLocal(utcTicks); }

private:
    void sync() const {
        if (!Engine::exists()) return;
        Engine& engine = Engine::current();
        const double t = engine.time().unscaledTime;
        const unsigned long long frames = engine.time().frameCount;
        // Another engine (perhaps at the same address) counts from its own start.
        const bool sameEngine = &engine == engine_ && frames >= seenFrames_ && t >= seen_;
        base_.advance(sameEngine ? t - seen_ : t);
        engine_ = &engine;
        seen_ = t;
        seenFrames_ = frames;
    }
    mutable ManualClock base_;
    mutable const Engine* engine_ = nullptr;
    mutable double seen_ = 0;
    mutable unsigned long long seenFrames_ = 0;
};

}  // namespace

std::optional<LocalMoment> parseLocalMoment(const std::string& text) {
    LocalMoment m{0, 0, 0, 0, 0, 0};
    char sep = 0;
    int used = 0;
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d%n:%2d%n", &m.year, &m.month, &m.day, &sep, &m.hour,
                              &m.minute, &used, &m.second, &used);
    if (n < 6 || (sep != ' ' && sep != 'T') || static_cast<size_t>(used) != text.size()) return std::nullopt;
    if (!DateTime::fromLocal(m.year, m.month, m.day, m.hour, m.minute, m.second, 0)) return std::nullopt;
    return m;
}

bool startClockAt(const std::string& text) {
    const auto m = parseLocalMoment(text);
    if (!m) return false;
    Device::install(std::unique_ptr<Clock>(std::make_unique<FrameClock>(*m)));
    return true;
}

}  // namespace tsim
