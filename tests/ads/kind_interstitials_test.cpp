// The game asks for its interstitials where its rules say; with the shipped policy the house
// network answers kindly: nothing after a new player's drives, and the pause button opens the
// pause menu, never an ad, whoever the player is.
#include <gtest/gtest.h>

#include "ads/ADS_Manager.h"
#include "ads/AdAudienceSignals.h"
#include "ads/AdNetworkController.h"
#include "driving/DriveScene.h"
#include "frontend/GeneralFunctions.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceFrameHooks.h"
#include "platform/device/HouseAdNetwork.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Time.h"

namespace tsim {
namespace {

using test::kExactStep;

class KindInterstitialsTest : public ::testing::Test {
protected:
    KindInterstitialsTest() : scene((test::seedPlayer(), world)) {}
    ~KindInterstitialsTest() override {
        hooks.reset();
        ADS_Manager::instance = nullptr;
        AdNetworkController::instance = nullptr;
        Device::reset();
        Time::setTimeScale(1);
    }

    // The ad object as the game places it, with the shipped policy.
    void startAds() {
        AdSettings s;
        s.loadSeconds = 0.1;
        house = &Device::install(std::make_unique<HouseAdNetwork>(s));
        hooks = std::make_unique<DeviceFrameHooks>(world.engine);
        SceneObject* ads = world.create("ADS");
        ads->AddComponent<ADS_Manager>();
        ads->AddComponent<AdNetworkController>();
        ads->AddComponent<AdAudienceSignals>();
        world.step(30, kExactStep);  // an interstitial is loaded
        GameManager::isFirstRightTurn = GameManager::isFirstLeftTurn = GameManager::isSecondRightTurn = true;
    }
    // A player an hour and many drives in, with no ad for long.
    static void seedSettledPlayer() {
        PrefStore::SetFloat(HouseAdNetwork::kPlaySecondsKey, 3600);
        PrefStore::SetInt(HouseAdNetwork::kCompletedDrivesKey, 10);
    }

    test::TestWorld world;
    test::DriveScene scene;
    HouseAdNetwork* house = nullptr;
    std::unique_ptr<DeviceFrameHooks> hooks;
};

TEST_F(KindInterstitialsTest, ANewPlayersCompletedDriveIsCountedAndGetsNoAd) {
    startAds();
    ASSERT_TRUE(house->isInterstitialReady());
    scene.menu->levelCompleted();
    world.runFor(2, kExactStep);
    EXPECT_EQ(house->fullScreenAd(), nullptr);
    EXPECT_EQ(house->interstitialsDeclined(), 1) << "the game asked, the network declined";
    EXPECT_EQ(house->audience().completedDrives, 1);
}

TEST_F(KindInterstitialsTest, ASettledPlayersDriveEndShowsOne) {
    seedSettledPlayer();
    startAds();
    scene.menu->gameOver();
    world.runFor(2, kExactStep);
    ASSERT_NE(house->fullScreenAd(), nullptr);
    EXPECT_EQ(house->audience().failuresInARow, 1);
}

TEST_F(KindInterstitialsTest, PauseOpensThePauseMenuAndItsRequestIsDeclinedAsNoFill) {
    seedSettledPlayer();
    startAds();
    scene.menu->buttonClicked("pauseBtn");
    world.runFor(1, kExactStep);
    EXPECT_TRUE(scene.menu->popupBG[GeneralFunctions::kPausePopup]->activeSelf());
    EXPECT_EQ(house->fullScreenAd(), nullptr);
    EXPECT_EQ(house->interstitialsDeclined(), 1);
    EXPECT_TRUE(house->isInterstitialReady()) << "the ad waits for the drive's end";

    scene.menu->buttonClicked("resumeBtn");
    world.runFor(1, kExactStep);
    EXPECT_EQ(house->fullScreenAd(), nullptr) << "nothing shows up after the resume either";
}

}  // namespace
}  // namespace tsim
