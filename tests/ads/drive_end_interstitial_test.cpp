#include <gtest/gtest.h>

#include "ads/ADS_Manager.h"
#include "ads/AdNetworkController.h"
#include "driving/DriveScene.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceFrameHooks.h"
#include "platform/device/HouseAdNetwork.h"

namespace tsim {
namespace {

using test::kExactStep;

// The end of every drive asks for an interstitial 1.2 seconds later: 1 s in the menu's delay,
// 0.2 s in the ad manager's.
class DriveEndInterstitialTest : public ::testing::Test {
protected:
    DriveEndInterstitialTest() : scene((test::seedPlayer(), world)) {
        AdSettings s;
        s.loadSeconds = 0.1;
        s.interstitialPolicy = InterstitialPolicy::fillingEveryRequest();  // what is asked, not what is kind
        house = &Device::install(std::make_unique<HouseAdNetwork>(s));
        hooks = std::make_unique<DeviceFrameHooks>(world.engine);
        SceneObject* ads = world.create("ADS");
        ads->AddComponent<ADS_Manager>();
        ads->AddComponent<AdNetworkController>();
        world.step(30, kExactStep);  // an interstitial is loaded
        GameManager::isFirstRightTurn = GameManager::isFirstLeftTurn = GameManager::isSecondRightTurn = true;
    }
    ~DriveEndInterstitialTest() override {
        hooks.reset();
        ADS_Manager::instance = nullptr;
        AdNetworkController::instance = nullptr;
        Device::reset();
    }

    // Checks both sides of the 1.2 seconds: no ad at 1.1 s, an interstitial at 1.3 s.
    void expectInterstitialAfterTheDelays() {
        world.runFor(1.1, kExactStep);
        EXPECT_EQ(house->fullScreenAd(), nullptr);
        world.runFor(0.2, kExactStep);
        ASSERT_NE(house->fullScreenAd(), nullptr);
        EXPECT_EQ(house->fullScreenAd()->kind, AdKind::Interstitial);
    }

    test::TestWorld world;
    test::DriveScene scene;
    HouseAdNetwork* house = nullptr;
    std::unique_ptr<DeviceFrameHooks> hooks;
};

TEST_F(DriveEndInterstitialTest, AFailedDriveShowsAnInterstitialAboutOnePointTwoSecondsLater) {
    scene.menu->gameOver();
    expectInterstitialAfterTheDelays();
}

TEST_F(DriveEndInterstitialTest, ACompletedDriveShowsAnInterstitialAboutOnePointTwoSecondsLater) {
    scene.menu->levelCompleted();
    expectInterstitialAfterTheDelays();
}

}  // namespace
}  // namespace tsim
