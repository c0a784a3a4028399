#include <gtest/gtest.h>

#include "ads/ADS_Manager.h"
#include "ads/AdNetworkController.h"
#include "ads/Video_ADS_Call.h"
#include "economy/RewardsFixture.h"
#include "platform/device/DeviceFrameHooks.h"
#include "platform/device/HouseAdNetwork.h"
#include "platform/device/Network.h"
#include "platform/time/Time.h"

namespace tsim::test {
namespace {

class AdsTest : public RewardsTest {
protected:
    AdsTest() {
        network = &Device::install(std::make_unique<ManualNetwork>(true));
        AdSettings s;
        s.loadSeconds = 0.5;
        s.interstitialSeconds = 3;
        s.rewardedSeconds = 5;
        s.interstitialPolicy = InterstitialPolicy::fillingEveryRequest();  // what is asked, not what is kind
        house = &Device::install(std::make_unique<HouseAdNetwork>(s, [this] { return network->reachable(); }));
        hooks = std::make_unique<DeviceFrameHooks>(world->engine);
        SceneObject* ads = world->create("ADS");
        manager = ads->AddComponent<ADS_Manager>();
        controller = ads->AddComponent<AdNetworkController>();
        buttons = world->add<Video_ADS_Call>("VideoButtons");
        addTimers();
        PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 500);
        PrefStore::SetInt(keys::TOTAL_SPIN, 0);
        world->runFor(1);  // the first rewarded video and interstitial are loaded
    }
    ~AdsTest() override {
        hooks.reset();
        world.reset();
        ADS_Manager::instance = nullptr;
        AdNetworkController::instance = nullptr;
    }
    // Plays the rewarded video on screen to its end and closes it.
    void watchToTheEnd() {
        ASSERT_NE(house->fullScreenAd(), nullptr);
        ASSERT_EQ(house->fullScreenAd()->kind, AdKind::RewardedVideo);
        world->runFor(house->fullScreenAd()->seconds + 0.1);
        house->close();
        world->step(3);
    }
    float code() const { return PrefStore::GetFloat(keys::WATCH_VIDEO_CALL); }
    const std::vector<std::string>& toasts() const { return Device::toast().history(); }

    ManualNetwork* network = nullptr;
    HouseAdNetwork* house = nullptr;
    std::unique_ptr<DeviceFrameHooks> hooks;
    ADS_Manager* manager = nullptr;
    AdNetworkController* controller = nullptr;
    Video_ADS_Call* buttons = nullptr;
};

TEST_F(AdsTest, TheControllerStartsTheNetworkWithTheSettingsKey) {
    EXPECT_TRUE(house->initialised());
    EXPECT_EQ(controller->appKey, "5fa2c91e");
    EXPECT_EQ(house->appKey(), "5fa2c91e");
    EXPECT_TRUE(house->isInterstitialReady());
}

// The wallet and spins are compared as differences because they add up over the cases: the wallet
// goes 500, 1500, 1500, 2500.
TEST_F(AdsTest, EachRewardCodeGrantsItsRewardOnceTheVideoIsWatched) {
    struct Case {
        void (*button)(Video_ADS_Call&);
        int coins, spins;
        float spinTimer, coinTimer;
    } cases[] = {
        {[](Video_ADS_Call& v) { v.Video_To_FreeCoin(); }, 1000, 0, 0, 300},
        {[](Video_ADS_Call& v) { v.Video_To_FreeSpin(); }, 0, 1, 1800, 0},
        {[](Video_ADS_Call& v) { v.Video_To_FreeCoin_AnyTime(); }, 1000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Both timers are cleared for each case. Otherwise the 300 seconds started by the first
        // case would still be running in the second, which expects zero.
        PrefStore::SetFloat(keys::FREECOIN_ENABLE_TIME, 0);
        PrefStore::SetFloat(keys::FREECOIN_ENABLE_TIME_2, 0);
        const int wallet0 = wallet(), spins0 = spins();
        c.button(*buttons);
        EXPECT_EQ(house->fullScreenAd(), nullptr);  // 0.1 s later
        world->runFor(0.15);
        watchToTheEnd();
        EXPECT_EQ(wallet() - wallet0, c.coins);
        EXPECT_EQ(spins() - spins0, c.spins);
        EXPECT_EQ(code(), 0);
        EXPECT_NEAR(PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME), c.spinTimer, 1);
        EXPECT_NEAR(PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME_2), c.coinTimer, 1);
        world->runFor(1);  // the next video loads
    }
}

// The offline request shows no video but leaves its code stored. The spin request overwrites it,
// so the one video watched pays a spin and the wallet stays at 500. The reward sets the code to
// zero, which is why the repeated report pays nothing.
TEST_F(AdsTest, TwoRequestsBeforeOneRewardTheLaterCodeWinsAndOneGrantFollows) {
    network->setReachable(false);
    buttons->Video_To_FreeCoin();
    world->runFor(0.2);
    EXPECT_EQ(toasts().back(), "Connect to internet");
    network->setReachable(true);
    buttons->Video_To_FreeSpin();
    world->runFor(0.2);
    watchToTheEnd();
    EXPECT_EQ(spins(), 1);
    EXPECT_EQ(wallet(), 500);
    manager->Give_Reward_Method_Call();  // a repeated report of the same video
    EXPECT_EQ(spins(), 1);
}

// Codes are compared exactly: 1.5 is not cut down to 1, and 2.0001 is not rounded to 2.
TEST_F(AdsTest, ACodeLeftAtZeroOrAnyOtherValueGrantsNothing) {
    for (float stored : {0.0f, 4.0f, 1.5f, -1.0f, 2.0001f}) {
        PrefStore::SetFloat(keys::WATCH_VIDEO_CALL, stored);
        manager->Give_Reward_Method_Call();
        EXPECT_EQ(wallet(), 500) << stored;
        EXPECT_EQ(spins(), 0) << stored;
        EXPECT_EQ(PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME_2), 0) << stored;
    }
}

// The video is closed after about one of its five seconds. Code 3 stays stored until a reward or
// another request replaces it.
TEST_F(AdsTest, AVideoClosedEarlyGrantsNothingAndKeepsTheCode) {
    buttons->Video_To_FreeCoin_AnyTime();
    world->runFor(0.2);
    ASSERT_NE(house->fullScreenAd(), nullptr);
    world->runFor(1);
    house->close();
    world->step(3);
    EXPECT_EQ(wallet(), 500);
    EXPECT_EQ(code(), 3);
}

TEST_F(AdsTest, WithoutAVideoReadyTheToastSaysSo) {
    buttons->Video_To_FreeCoin();
    world->runFor(0.2);
    buttons->Video_To_FreeCoin();  // the first is on screen; none is ready
    world->runFor(0.2);
    EXPECT_EQ(toasts().back(), "Video Ad Not Available");
}

// World time still advances at time scale 0, so the request's delay must count unscaled time:
// nothing is shown at 0.1 s, the ad is there at 0.25 s. It can be closed only after its 3 seconds.
TEST_F(AdsTest, AnInterstitialComesAFifthOfASecondAfterTheRequestEvenWhilePaused) {
    Time::setTimeScale(0);
    manager->ShowInterstitial();
    world->runFor(0.1);
    EXPECT_EQ(house->fullScreenAd(), nullptr);
    world->runFor(0.15);
    ASSERT_NE(house->fullScreenAd(), nullptr);
    EXPECT_EQ(house->fullScreenAd()->kind, AdKind::Interstitial);
    EXPECT_FALSE(house->canClose());
    world->runFor(3.1);
    EXPECT_TRUE(house->close());
    Time::setTimeScale(1);
}

// The first request uses up the loaded interstitial. The second finds none 0.3 s later, but it
// starts a load that is finished after a further second.
TEST_F(AdsTest, AnInterstitialAskedForWithNoneReadyLoadsOneForLater) {
    manager->ShowInterstitial();
    world->runFor(0.3);
    ASSERT_NE(house->fullScreenAd(), nullptr);
    world->runFor(3.1);
    house->close();
    manager->ShowInterstitial();
    world->runFor(0.3);
    EXPECT_EQ(house->fullScreenAd(), nullptr);
    world->runFor(1);
    EXPECT_TRUE(house->isInterstitialReady());
}

TEST_F(AdsTest, TheBannerShowsAtTheBottomAndHides) {
    manager->Show_Banner_ADS();
    world->runFor(1);
    EXPECT_TRUE(house->bannerVisible());
    manager->HideBanner_ADS();
    EXPECT_FALSE(house->bannerVisible());
}

// The copies share one object, and after a single step only the first "ADS" object is left, with
// both instances still pointing at its components.
TEST_F(AdsTest, ASecondManagerAndControllerInALaterSceneRemoveThemselves) {
    SceneObject* copy = world->create("ADS");
    copy->AddComponent<ADS_Manager>();
    copy->AddComponent<AdNetworkController>();
    world->step();
    EXPECT_EQ(world->objectsNamed("ADS"), 1);
    EXPECT_EQ(ADS_Manager::instance.get(), manager);
    EXPECT_EQ(AdNetworkController::instance.get(), controller);
    // Calls through the instance reach the first one.
    buttons->Video_To_FreeCoin_AnyTime();
    world->runFor(0.2);
    watchToTheEnd();
    EXPECT_EQ(wallet(), 1500);
}

// With the "SOUND" object gone the 1000 coins are still paid, but the 300-second timer that code 1
// normally starts stays at zero.
TEST_F(AdsTest, WithoutSoundTheRewardStandsAndNoCoolDownStarts) {
    Destroy(SceneObject::Find("SOUND"));
    world->step();
    PrefStore::SetFloat(keys::WATCH_VIDEO_CALL, 1);
    manager->Give_Reward_Method_Call();
    EXPECT_EQ(wallet(), 1500);
    EXPECT_EQ(PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME_2), 0);
}

}  // namespace
}  // namespace tsim::test
