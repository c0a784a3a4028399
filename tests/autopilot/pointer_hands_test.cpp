// The bot drives with the pointer alone: every click a mouse or a finger would make, through
// the event system's raycast, so a control that cannot be clicked (covered by a panel, off
// the screen) fails the drive.
#include <gtest/gtest.h>

#include "autopilot/PointerControls.h"
#include "support/HandsDrive.h"

namespace tsim::test {
namespace {

class PointerHands : public ::testing::TestWithParam<int> {};

TEST_P(PointerHands, DriveAFirstDriveToTheEndWithEveryBonus) {
    PointerControls mouse;
    expectWholeDrive(GetParam(), driveWithHands(GetParam(), mouse));
}

INSTANTIATE_TEST_SUITE_P(Levels, PointerHands, ::testing::ValuesIn(kHandsLevels),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
}  // namespace tsim::test
