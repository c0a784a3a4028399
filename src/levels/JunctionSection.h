#pragma once
// The junctions of the turn plan: each one's announcement, turn window (opened by the trigger
// named after it), tutorial hands, optional automatic turn and button lock, and its siding: a
// missed turn runs the train onto it, where the window closes again and a "GameOver" trigger
// ends the drive before the buffer stop. A siding may hold a standing train, which a missed
// turn runs into before that trigger: a "Train Crash".
#include <string>

namespace tsim {

class LevelContext;

class JunctionSection {
public:
    static void build(LevelContext& level);

    static constexpr float kSidingWindowClose = 80;  // on the siding, metres past the junction
    static constexpr float kSidingGameOver = 150;
    static constexpr float kLockAfter = 80;          // the button lock, past the junction
    static constexpr float kSidingTrainAt = 105;     // the standing train's front, on the siding

    // The standing train on the siding of junction k (0-based), as the bot finds it.
    static std::string sidingTrainName(size_t k) { return "SidingTrain" + std::to_string(k + 1); }
};

}  // namespace tsim
