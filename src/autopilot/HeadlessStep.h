#pragma once
// Headless runs (drives, scenarios, the campaign) step the game as a 60 Hz display would, so a
// run's figures match what the window shows frame for frame.
namespace tsim {

inline constexpr double kHeadlessStep = 1.0 / 60.0;

}  // namespace tsim
