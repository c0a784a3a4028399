#pragma once
// How the wheels of a train turn: they roll on the rails without slipping, so a wheel of radius
// r turns by d / r radians for d metres rolled, backwards when the train backs. A coupling
// rod's pins stand on cranks that go round with their wheels.
#include "platform/core/Math.h"

namespace tsim::rules {

// The wheel's new angle, degrees in [0, 360), after rolling `metres` (negative: backwards). A
// radius that is not positive, or a distance that is not a number, leaves the angle as it is.
float wheelAngle(float degrees, float metres, float radius);

// Where a crank pin stands from its wheel's middle, `crank` metres out, when the wheel stands
// at `degrees`: (up, forward). At 0 the pin is straight below the middle.
Vec2 crankPin(float degrees, float crank);

}  // namespace tsim::rules
