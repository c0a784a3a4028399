#pragma once
// A small scene to drive in until the level scenes exist: a line with a train of a locomotive
// and two coaches, a station, a signal, trees and hills, a chase camera, light rain, and the
// driving HUD (throttle on the right, turn and horn buttons on the left, brake, speed and
// limit at the top). Registered under kName.
namespace tsim {
class Engine;
}

namespace tsim::demo {

constexpr const char* kDemoSceneName = "DemoDrive";

void registerDemoScene(Engine& engine);

}  // namespace tsim::demo
