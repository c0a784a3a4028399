#pragma once
// `--clock "2024-01-01 09:30"`: the game's local date and time start at that moment and run on
// with the game's own frames (real time in the window, simulated time headless, across engines),
// so daily rewards and free-coin timers can be tried and tested on any day.
#include <optional>
#include <string>

namespace tsim {

struct LocalMoment {
    int year, month, day, hour, minute, second;
};

// "YYYY-MM-DD HH:MM[:SS]" (or with a "T" between); empty for anything else or an impossible date.
std::optional<LocalMoment> parseLocalMoment(const std::string& text);

// Installs that clock as the device's. False (and the device clock left alone) when the text is
// not a moment.
bool startClockAt(const std::string& text);

}  // namespace tsim
