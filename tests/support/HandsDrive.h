#pragma once
// A first drive of a real level by the bot with the hands under test (the pointer alone, the
// keyboard alone), and the checks that a level was driven through to its end as planned.
#include <functional>

#include "autopilot/DriveRunner.h"

namespace tsim {
class Controls;
class Engine;
}  // namespace tsim

namespace tsim::test {

// The levels a person's hands are tried on: the first drive with its hints, rain with a
// signal, a tunnel.
inline constexpr int kHandsLevels[] = {0, 1, 3};

DriveResult driveWithHands(int level, Controls& hands, std::function<void(Engine&)> beforeEachFrame = nullptr);
// Every stop, turn and bonus of the route, accuracy at least 90, no error.
void expectWholeDrive(int level, const DriveResult& r);

}  // namespace tsim::test
