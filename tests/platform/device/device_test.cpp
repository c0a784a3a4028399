/*
 * Checks that Device hands out the service installed last and goes back to one of its own after a
 * reset, that app info feeds the default ad network, and that a failed settings load keeps the
 * defaults. Services live in Device rather than in the fixture, so TearDown resets it; otherwise a
 * clock or network installed here would reach the next test.
 */
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/device/DeviceFrameHooks.h"
#include "platform/device/HouseAdNetwork.h"
#include "platform/device/ManualClock.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

class DeviceTest : public ::testing::Test {
protected:
    void TearDown() override { Device::reset(); }
    test::TestWorld world;
    // Built from world.engine, so it has to stay declared after world; it is then also destroyed
    // first.
    DeviceFrameHooks hooks{world.engine};
};

TEST_F(DeviceTest, InstalledServicesAreWhatTheGameReaches) {
    auto& clock = Device::install(std::make_unique<ManualClock>());
    clock.setLocal(2024, 6, 1, 9, 0, 0);
    EXPECT_STREQ(Device::clock().now().weekdayName(), "Saturday");
    auto& network = Device::install(std::make_unique<ManualNetwork>(false));
    EXPECT_FALSE(Device::network().reachable());
    network.setReachable(true);
    EXPECT_TRUE(Device::network().reachable());

    Device::reset();
    // The pointer form of the cast gives null when the type differs, which shows the manual clock
    // is no longer the one in use.
    EXPECT_EQ(dynamic_cast<ManualClock*>(&Device::clock()), nullptr);
}

TEST_F(DeviceTest, TheDefaultAdNetworkTakesItsSettingsFromTheAppInfo) {
    AppInfo app;
    app.ads.interstitialSeconds = 42;
    Device::setAppInfo(app);
    ASSERT_TRUE(Device::houseAds());
    EXPECT_DOUBLE_EQ(Device::houseAds()->settings().interstitialSeconds, 42);
    app.ads.interstitialSeconds = 7;
    Device::setAppInfo(app);
    // Nothing was installed by hand, so the second app info replaces the 42 seconds with 7.
    EXPECT_DOUBLE_EQ(Device::houseAds()->settings().interstitialSeconds, 7);

    // An installed client stays when the app info changes.
    AdSettings mine;
    mine.interstitialSeconds = 1;
    auto& installed = Device::install(std::make_unique<HouseAdNetwork>(mine));
    Device::setAppInfo(AppInfo{});
    EXPECT_EQ(Device::houseAds(), &installed);
}

TEST_F(DeviceTest, SettingsFileProblemsAreLoggedAndDefaultsKept) {
    EXPECT_FALSE(Device::loadSettings("/nonexistent/settings.json"));
    ASSERT_EQ(world.warnings.size(), 1u);
    EXPECT_EQ(Device::appInfo().ads.appKey, AdSettings::kDefaultAppKey);
    EXPECT_TRUE(Device::loadSettings(std::string(TSIM_SOURCE_DIR) + "/content/settings.json"));
}

}  // namespace
}  // namespace tsim
