#pragma once
// A train that rolls in and stops: braking evenly from its speed on arrival to a stand over
// `seconds`, it covers `distance` metres. What is left of that way at time `t` after it began.
namespace tsim::rules {

// `distance` at t <= 0, 0 from t >= seconds, falling ever more slowly in between (an even
// deceleration: the square of the time still to go). A pass of no time is already over.
float rollInDistanceLeft(float distance, float seconds, float t);

}  // namespace tsim::rules
