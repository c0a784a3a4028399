#pragma once
// The arithmetic behind the sounds of a running train, kept apart from the sounds themselves.
#include <cmath>

namespace tsim::rules {

// Rails come in lengths of 25 m; every wheel strikes each joint between two.
inline constexpr double kRailLength = 25;

// Metres run in `seconds` at `kmh` on the speedometer.
inline double metresRun(double kmh, double seconds) { return kmh / 3.6 * seconds; }

// Joints an axle `behind` metres back from the front passes while the front goes from metre
// `before` to metre `after` along the line.
inline int jointsPassed(double before, double after, double behind, double railLength = kRailLength) {
    if (!(after > before) || !(railLength > 0)) return 0;
    return static_cast<int>(std::floor((after - behind) / railLength) - std::floor((before - behind) / railLength));
}

// A bogie has two axles; a vehicle two bogies. Offsets in metres from the vehicle's middle,
// positive backwards: front bogie's axles first.
inline constexpr double kAxleHalfSpacing = 1.25;

}  // namespace tsim::rules
