// The bot drives with the keyboard alone: its hands tap and hold the keys of the desktop's key
// table, and the key bindings turn them into what a finger would do. A control the drive needs
// that no key reaches (a hint's continue, the wipers) fails it.
#include <gtest/gtest.h>

#include "GameKeys.h"
#include "KeyboardControls.h"
#include "support/HandsDrive.h"

namespace tsim::test {
namespace {

class KeyboardHands : public ::testing::TestWithParam<int> {};

TEST_P(KeyboardHands, DriveAFirstDriveToTheEndWithEveryBonus) {
    input::KeyBindings keys(gameKeyBindings());
    KeyboardControls keyboard(keys, gameKeyBindings());
    const DriveResult r = driveWithHands(GetParam(), keyboard, [&](Engine& engine) { keys.update(engine, 1.0 / 60); });
    expectWholeDrive(GetParam(), r);
}

INSTANTIATE_TEST_SUITE_P(Levels, KeyboardHands, ::testing::ValuesIn(kHandsLevels),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
}  // namespace tsim::test
