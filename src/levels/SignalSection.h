#pragma once
// Signals that protect a crossing with another train's line: the warning, the other train's
// start and hand-over triggers, the signal post with its lamps, the check at the signal that
// fails a drive passing it at red, and the other train itself with its coaches, its own line and
// the "SignalOn" trigger that it passes once the crossing is clear.
namespace tsim {

class LevelContext;

class SignalSection {
public:
    static void build(LevelContext& level);

    static constexpr float kOtherSpacing = 20;     // waypoints of the other trains (reach 7)
    static constexpr float kOtherCoachPitch = 18;
};

}  // namespace tsim
