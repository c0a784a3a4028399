/*
 * Checks how toasts queue, merge, expire and keep a history, first on a standalone Toast advanced
 * by hand and then on the shared Device::toast(). The shared one is driven by the frame hooks of a
 * test world, or filled by the share fallback.
 */
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/device/DeviceFrameHooks.h"
#include "platform/device/Toast.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

TEST(ToastTest, MessagesShowOneAfterAnotherForTheirDuration) {
    Toast toast;
    toast.show("Connect to internet");
    toast.show("Video Ad Not Available", Toast::kLongSeconds);
    ASSERT_TRUE(toast.current());
    EXPECT_EQ(toast.current()->text, "Connect to internet");
    EXPECT_EQ(toast.waiting(), 1u);
    // Stops 0.1 s short of the end, so the next advance of 0.2 s crosses it with 0.1 s left over.
    toast.advance(Toast::kShortSeconds - 0.1);
    EXPECT_EQ(toast.current()->text, "Connect to internet");
    toast.advance(0.2);  // the extra 0.1 s already counts for the next one
    EXPECT_EQ(toast.current()->text, "Video Ad Not Available");
    EXPECT_NEAR(toast.current()->remaining, Toast::kLongSeconds - 0.1, 1e-9);
    toast.advance(Toast::kLongSeconds);
    EXPECT_EQ(toast.current(), nullptr);
    EXPECT_EQ(toast.history(), (std::vector<std::string>{"Connect to internet", "Video Ad Not Available"}));
}

TEST(ToastTest, RepeatsMergeAndTheQueueStaysShort) {
    Toast toast;
    // A repeat of the message on show adds nothing to the queue, so 100 calls leave one current
    // toast and none waiting.
    for (int i = 0; i < 100; ++i) toast.show("Video Ad Not Available");
    EXPECT_EQ(toast.waiting(), 0u);
    for (int i = 0; i < 10; ++i) toast.show("message " + std::to_string(i));
    EXPECT_EQ(toast.current()->text, "Video Ad Not Available");
    EXPECT_EQ(toast.waiting(), Toast::kMaxWaiting);
    toast.advance(Toast::kShortSeconds);
    EXPECT_EQ(toast.current()->text, "message " + std::to_string(10 - Toast::kMaxWaiting));  // the newest stay
    EXPECT_LE(toast.history().size(), Toast::kMaxHistory);
    EXPECT_EQ(toast.history().back(), "message 9");
}

TEST(ToastTest, ClearsInUnscaledTimeWhileTheGameIsPaused) {
    test::TestWorld world;
    DeviceFrameHooks hooks(world.engine);
    world.step();
    // With game time stopped, only unscaled time can run the toast out.
    Time::setTimeScale(0);
    Device::toast().show("Paused");
    world.runFor(Toast::kShortSeconds + 0.1);
    EXPECT_EQ(Device::toast().current(), nullptr);
    // Device state is shared by the whole process, so it is reset to keep this test's toasts out
    // of later ones.
    Device::reset();
}

TEST(ShareTest, WithoutAShareSheetTheTextIsShownAsAToast) {
    Device::share().text("Download the game");
    ASSERT_TRUE(Device::toast().current());
    EXPECT_EQ(Device::toast().current()->text, "Download the game");
    Device::reset();
}

}  // namespace
}  // namespace tsim
