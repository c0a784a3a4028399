#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/device/DeviceFrameHooks.h"
#include "platform/device/HouseAdNetwork.h"
#include "platform/store/PrefStore.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// Events written as "kind type[ instance][ error code]" so that sequences compare at a glance.
std::string text(const AdEvent& e) {
    std::string s = std::string(toString(e.kind)) + " " + toString(e.type);
    if (!e.instanceId.empty()) s += " #" + e.instanceId;
    if (e.type == AdEventType::AvailabilityChanged) s += e.available ? " yes" : " no";
    // The number is the integer value of the error code, so a show with nothing loaded reads
    // "interstitial show failed (4)". Renumbering AdErrorCode would break the expected strings.
    if (e.error.code != AdErrorCode::None) s += " (" + std::to_string(static_cast<int>(e.error.code)) + ")";
    return s;
}

AdSettings quickSettings() {
    AdSettings s;
    s.loadSeconds = 0;  // results arrive as soon as the frames allow
    s.interstitialSeconds = 5;
    s.rewardedSeconds = 15;
    s.retrySeconds = 10;
    s.interstitialPolicy = InterstitialPolicy::fillingEveryRequest();  // what is asked, not what is kind
    return s;
}

class HouseAdNetworkTest : public ::testing::Test {
protected:
    void TearDown() override { Device::reset(); }

    // May be called more than once in a test: the new network takes the place of the old one and
    // ads follows it. Both lambdas hold this, so the network must not run on after the fixture;
    // TearDown resets Device before the members go. With initialise false the test has to call
    // init itself.
    HouseAdNetwork& start(const AdSettings& settings = quickSettings(), bool initialise = true) {
        ads = &Device::install(std::make_unique<HouseAdNetwork>(settings, [this] { return online; }));
        ads->addListener([this](const AdEvent& e) { events.push_back(text(e)); });
        if (initialise) {
            ads->init(settings.appKey);
            world.step(3);  // the first rewarded video loads meanwhile
            events.clear();
        }
        return *ads;
    }
    // The events delivered by the next `frames` frames.
    std::vector<std::string> next(int frames = 1) {
        // Clearing first means that events heard before this call are dropped, so check them
        // beforehand. The returned list is a copy, and the member keeps the same events until the
        // next clear.
        events.clear();
        world.step(frames);
        return events;
    }
    // Gives up after 10 frames so that a video that never loads fails the test instead of hanging
    // it. ASSERT_TRUE leaves only this helper, not the test that called it, and needs the void
    // return type.
    void waitForRewardedVideo() {
        for (int i = 0; i < 10 && !ads->isRewardedVideoAvailable(); ++i) world.step();
        ASSERT_TRUE(ads->isRewardedVideoAvailable());
        world.step();  // its availability event
        events.clear();
    }

    test::TestWorld world;
    // Connects the device services to the engine's frames. It is built from world.engine and so
    // comes after world.
    DeviceFrameHooks hooks{world.engine};
    HouseAdNetwork* ads = nullptr;
    bool online = true;
    std::vector<std::string> events;
};

using Strings = std::vector<std::string>;

TEST_F(HouseAdNetworkTest, StartsWithTheApplicationKeyAndNothingWorksBefore) {
    HouseAdNetwork& net = start(quickSettings(), false);
    net.loadInterstitial();
    net.showRewardedVideo();
    // Calls made before init still answer through events, here with code 1, so a caller waiting
    // for a result gets one.
    EXPECT_EQ(next(), (Strings{"interstitial load failed (1)", "rewarded video show failed (1)"}));

    net.init("not a key!");
    EXPECT_FALSE(net.initialised());
    // A malformed key is logged as one error and leaves the network uninitialised, so a later init
    // with a good key still works.
    EXPECT_EQ(world.errors.size(), 1u);

    net.init(Device::appInfo().ads.appKey);
    EXPECT_TRUE(net.initialised());
    EXPECT_EQ(net.appKey(), "5fa2c91e");
    // The key is fixed by the first successful init; a second one, though well formed, changes
    // nothing.
    net.init("ffffffff");
    EXPECT_EQ(net.appKey(), "5fa2c91e");
}

TEST_F(HouseAdNetworkTest, EventsArriveInALaterFrameNeverDuringTheCall) {
    HouseAdNetwork& net = start();
    net.loadInterstitial();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(next(), Strings{});  // the load finishes this frame…
    EXPECT_TRUE(net.isInterstitialReady());
    EXPECT_EQ(next(), Strings{"interstitial load succeeded"});  // …and is reported in the next

    // A listener that reacts to an event hears about its own call one frame later.
    net.addListener([&net](const AdEvent& e) {
        // Runs while the opened event is being delivered. The ad is already on screen, so this
        // second show fails with code 6, and that failure has to wait for the next frame rather
        // than join the delivery in progress.
        if (e.type == AdEventType::Opened) net.showInterstitial();
    });
    events.clear();
    net.showInterstitial();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(next(), Strings{"interstitial opened"});
    EXPECT_EQ(next(), Strings{"interstitial show failed (6)"});
}

// Covers a call made early in a frame, before the network has had its own turn in that same frame.
// The failure is queued in the first frame and must not be delivered until the second. The fixture
// is not used because its hooks would be registered ahead of the input handler.
TEST(HouseAdNetworkEngineTest, AnInputHandlerThatRunsBeforeTheNetworkStillWaitsAFrame) {
    test::TestWorld world;
    HouseAdNetwork& net = Device::install(std::make_unique<HouseAdNetwork>(quickSettings()));
    net.init("5fa2c91e");
    std::vector<std::string> events;
    net.addListener([&](const AdEvent& e) {
        // Leaves out the rewarded video events, which come from loads the network starts by itself
        // after init.
        if (e.kind == AdKind::Interstitial) events.push_back(text(e));
    });
    bool pressed = false;
    world.engine.addHook(FramePhase::Input, [&] {  // registered first, so it runs first
        if (!pressed) net.showInterstitial();
        pressed = true;
    });
    DeviceFrameHooks hooks(world.engine);
    world.step();
    EXPECT_EQ(events, Strings{});
    world.step();
    EXPECT_EQ(events, Strings{"interstitial show failed (4)"});
    // There is no fixture to do this. It also has to happen while events and pressed still exist,
    // since the listener refers to them.
    Device::reset();
}

TEST(HouseAdNetworkEngineTest, WorkUnderWayCarriesOverToTheNextEngine) {
    // The device services outlive an engine; the next one counts frames and time from 0 again.
    AdSettings s = quickSettings();
    s.loadSeconds = 1;
    HouseAdNetwork& net = Device::install(std::make_unique<HouseAdNetwork>(s));
    net.init("5fa2c91e");
    std::vector<std::string> events;
    net.addListener([&](const AdEvent& e) {
        if (e.kind == AdKind::Interstitial) events.push_back(text(e));
    });
    {
        // The inner block ends the first engine while the network and its unfinished load live on.
        test::TestWorld first;
        DeviceFrameHooks hooks(first.engine);
        first.runFor(10);
        net.loadInterstitial();
        first.runFor(0.5);
    }
    test::TestWorld second;
    DeviceFrameHooks hooks(second.engine);
    // The load needs 1 second and had 0.5 in the first engine, so 0.4 more makes 0.9 and is not
    // enough; the next 0.2 makes 1.1. A deadline kept as a time of the first engine, about 11,
    // would be far off here, because the second engine starts again from 0.
    second.runFor(0.4);
    EXPECT_FALSE(net.isInterstitialReady());
    second.runFor(0.2);
    EXPECT_TRUE(net.isInterstitialReady());
    second.step();
    EXPECT_EQ(events, Strings{"interstitial load succeeded"});
    Device::reset();
}

TEST_F(HouseAdNetworkTest, FillFollowsTheSettingsAndTheNetwork) {
    struct Case {
        double fill;
        bool online;
        std::string result;
    };
    const Case cases[] = {
        {1.0, true, "interstitial load succeeded"},
        {0.0, true, "interstitial load failed (2)"},
        {1.0, false, "interstitial load failed (3)"},
    };
    for (const Case& c : cases) {
        AdSettings s = quickSettings();
        s.interstitialFill = c.fill;
        online = c.online;
        HouseAdNetwork& net = start(s);
        net.loadInterstitial();
        // The load finishes in the first frame and is reported in the second. Code 2 stands for a
        // request that was not filled, code 3 for one made without a network.
        EXPECT_EQ(next(2), Strings{c.result}) << c.fill << " " << c.online;
        EXPECT_EQ(net.isInterstitialReady(), c.result == "interstitial load succeeded");
    }
}

TEST_F(HouseAdNetworkTest, PartialFillRepeatsExactlyForTheSameSeed) {
    // Returns one character per load, 1 for filled and 0 for not. The network is a local object
    // fed with frame numbers and times by hand, so the pattern depends on the seed and not on a
    // world or on Device.
    auto fills = [](uint64_t seed) {
        AdSettings s = quickSettings();
        s.interstitialFill = 0.5;
        s.seed = seed;
        HouseAdNetwork net(s);
        net.init(s.appKey);
        std::string pattern;
        uint64_t frame = 1;
        double time = 0;
        for (int i = 0; i < 200; ++i) {
            net.loadInterstitial();
            // Frame numbers must keep rising, as events and loads are tied to frames; time moves
            // only when an ad is shown.
            net.frame(++frame, time);
            pattern += net.isInterstitialReady() ? '1' : '0';
            // A filled interstitial has to be used up, or the next load would not be a fresh try.
            // The 10 seconds added are more than the 5 second countdown, so close is accepted.
            if (net.isInterstitialReady()) {
                net.showInterstitial();
                time += 10;
                net.frame(++frame, time);
                net.close();
            }
        }
        return pattern;
    };
    const std::string a = fills(7);
    EXPECT_EQ(a, fills(7));
    EXPECT_NE(a, fills(8));
    const auto filled = std::count(a.begin(), a.end(), '1');
    // At a fill of 0.5, 200 tries give 100 on average with a standard deviation of about 7, so
    // these bounds lie some four deviations out. The seed is fixed, so the result does not vary
    // from run to run.
    EXPECT_GT(filled, 70);
    EXPECT_LT(filled, 130);
}

TEST_F(HouseAdNetworkTest, LoadsTakeTheirTimeInUnscaledSeconds) {
    AdSettings s = quickSettings();
    s.loadSeconds = 1.0;
    HouseAdNetwork& net = start(s);
    // With game time stopped, the load can finish only if it is counted in unscaled time: 0.9
    // seconds is short of 1, and 0.9 + 0.2 = 1.1 is past it.
    Time::setTimeScale(0);
    net.loadInterstitial();
    world.runFor(0.9);
    EXPECT_FALSE(net.isInterstitialReady());
    world.runFor(0.2);
    EXPECT_TRUE(net.isInterstitialReady());
}

TEST_F(HouseAdNetworkTest, ARewardedVideoWatchedToTheEndRewardsThenCloses) {
    HouseAdNetwork& net = start();
    waitForRewardedVideo();
    Time::setTimeScale(0);  // a paused game: the ad still counts down
    net.showRewardedVideo();
    // The video is used up by the call itself, before its events arrive, so a second show cannot
    // take it again.
    EXPECT_FALSE(net.isRewardedVideoAvailable());
    ASSERT_TRUE(net.fullScreenAd());
    EXPECT_EQ(net.fullScreenAd()->kind, AdKind::RewardedVideo);
    EXPECT_EQ(next(), (Strings{"rewarded video availability changed no", "rewarded video opened"}));

    events.clear();
    world.runFor(14.5);
    // 15 - 14.5 leaves 0.5; the tolerance allows for time passing in whole frames.
    EXPECT_NEAR(net.fullScreenAd()->remaining, 0.5, 0.05);
    EXPECT_EQ(events, Strings{});
    world.runFor(1.0);
    EXPECT_TRUE(net.fullScreenAd()->rewardEarned);
    EXPECT_EQ(events, Strings{"rewarded video rewarded"});
    world.runFor(3);
    EXPECT_EQ(events, Strings{"rewarded video rewarded"});  // once, however long the panel stays

    EXPECT_TRUE(net.close());
    EXPECT_EQ(net.fullScreenAd(), nullptr);
    EXPECT_EQ(next(), Strings{"rewarded video closed"});
    // The next video loads by itself.
    EXPECT_EQ(next(2), Strings{"rewarded video availability changed yes"});
}

TEST_F(HouseAdNetworkTest, ARewardedVideoClosedEarlyGivesNoReward) {
    HouseAdNetwork& net = start();
    waitForRewardedVideo();
    net.showRewardedVideo();
    world.runFor(14.9);
    // Unlike an interstitial, a rewarded video can be closed before its countdown ends, at the
    // price of the reward.
    EXPECT_TRUE(net.canClose());
    EXPECT_TRUE(net.close());
    events.clear();
    // Long enough to pass the 15 second mark, where a countdown left running would still pay out.
    // Events are counted rather than compared as a list because the next video loads in this span
    // and reports itself too.
    world.runFor(20);
    EXPECT_EQ(std::count(events.begin(), events.end(), "rewarded video rewarded"), 0);
    EXPECT_EQ(events.front(), "rewarded video closed");
}

TEST_F(HouseAdNetworkTest, AZeroLengthRewardedVideoClosedAtOnceStillRewards) {
    AdSettings s = quickSettings();
    s.rewardedSeconds = 0;
    HouseAdNetwork& net = start(s);
    waitForRewardedVideo();
    net.showRewardedVideo();
    // No frame passes between show and close, so the countdown never gets a turn; close has to
    // grant the reward itself. All four events then arrive together in the next frame, in the
    // order they came about.
    EXPECT_TRUE(net.close());
    EXPECT_EQ(next(), (Strings{"rewarded video availability changed no", "rewarded video opened",
                               "rewarded video rewarded", "rewarded video closed"}));
}

TEST_F(HouseAdNetworkTest, NoRewardedVideoUntilTheRetryAfterNoFill) {
    AdSettings s = quickSettings();
    s.rewardedFill = 0;
    HouseAdNetwork& net = start(s);
    // One second is well inside the 10 second retry delay, so the unfilled first load has not been
    // tried again.
    world.runFor(1);
    EXPECT_FALSE(net.isRewardedVideoAvailable());
    net.showRewardedVideo();
    EXPECT_EQ(next(), Strings{"rewarded video show failed (4)"});
    EXPECT_EQ(net.fullScreenAd(), nullptr);
}

TEST_F(HouseAdNetworkTest, AnInterstitialClosesOnlyAfterItsCountdown) {
    HouseAdNetwork& net = start();
    net.showInterstitial();
    EXPECT_EQ(next(), Strings{"interstitial show failed (4)"});
    EXPECT_EQ(net.fullScreenAd(), nullptr);

    net.loadInterstitial();
    world.step(3);
    events.clear();
    net.showInterstitial();
    EXPECT_FALSE(net.isInterstitialReady());  // used up
    world.runFor(4.8);
    EXPECT_FALSE(net.canClose());
    // A refused close leaves the ad on screen and its countdown running, which is why the later
    // close can succeed.
    EXPECT_FALSE(net.close());
    world.runFor(0.3);
    EXPECT_TRUE(net.close());
    EXPECT_EQ(next(), Strings{"interstitial closed"});
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(HouseAdNetworkTest, TheCountdownStopsWhileTheApplicationIsPaused) {
    HouseAdNetwork& net = start();
    net.loadInterstitial();
    world.step(3);
    net.showInterstitial();
    world.runFor(2);
    net.onApplicationPause(true);
    world.runFor(10);
    net.onApplicationPause(false);
    // A frame after the resume would bring out a pause charged in one go. Of the 12 seconds only
    // the first 2 count, leaving 5 - 2 = 3.
    world.step();
    EXPECT_NEAR(net.fullScreenAd()->remaining, 3, 0.05);
}

TEST_F(HouseAdNetworkTest, DemandOnlyUnitsAreKeptApartByInstanceId) {
    AdSettings s = quickSettings();
    s.demandOnlyInstances = {"0", "1"};
    HouseAdNetwork& net = start(s);
    waitForRewardedVideo();

    net.loadDemandOnlyInterstitial("0");
    net.loadDemandOnlyInterstitial("9");
    net.loadDemandOnlyRewardedVideo("1");
    // Instance 9 is not in the settings and fails during the call with code 5, while the other two
    // finish in a later frame. Its event therefore comes first although 0 was asked for before it.
    EXPECT_EQ(next(2), (Strings{"interstitial load failed #9 (5)", "interstitial load succeeded #0",
                                "rewarded video load succeeded #1"}));
    EXPECT_TRUE(net.isDemandOnlyInterstitialReady("0"));
    EXPECT_FALSE(net.isDemandOnlyInterstitialReady("1"));
    // The ordinary interstitial and the instances have separate stock, so loading 0 fills neither
    // this one nor instance 1.
    EXPECT_FALSE(net.isInterstitialReady());
    EXPECT_FALSE(net.isDemandOnlyRewardedVideoAvailable("0"));
    EXPECT_TRUE(net.isDemandOnlyRewardedVideoAvailable("1"));

    net.showDemandOnlyInterstitial("1");
    net.showDemandOnlyInterstitial("0");
    EXPECT_EQ(next(), (Strings{"interstitial show failed #1 (4)", "interstitial opened #0"}));
    EXPECT_EQ(net.fullScreenAd()->instanceId, "0");
    events.clear();
    world.runFor(5.1);
    net.close();

    // Follows the close directly: the screen is free at once, even though the closed event for 0
    // has not been delivered yet.
    net.showDemandOnlyRewardedVideo("1");
    world.runFor(15.1);
    net.close();
    world.step();
    EXPECT_EQ(events, (Strings{"interstitial closed #0", "rewarded video opened #1", "rewarded video rewarded #1",
                               "rewarded video closed #1"}));
    EXPECT_TRUE(net.isRewardedVideoAvailable());  // the ordinary video was not used
}

TEST_F(HouseAdNetworkTest, TheBannerShowsOnceLoadedAndGivesWayToFullScreenAds) {
    HouseAdNetwork& net = start();
    net.loadBanner(BannerSize::Standard, BannerPosition::Bottom);
    // Asking for the banner before it has loaded is remembered, so it appears without a second
    // call when the load succeeds.
    net.displayBanner();
    EXPECT_FALSE(net.bannerVisible());
    EXPECT_EQ(next(2), Strings{"banner load succeeded"});
    EXPECT_TRUE(net.bannerVisible());

    net.loadInterstitial();
    world.step(3);
    net.showInterstitial();
    EXPECT_FALSE(net.bannerVisible());
    world.runFor(5.1);
    net.close();
    // The wish to show the banner survives the full-screen ad, so closing the ad is enough to
    // bring it back.
    EXPECT_TRUE(net.bannerVisible());

    net.hideBanner();
    EXPECT_FALSE(net.bannerVisible());
    net.displayBanner();
    EXPECT_TRUE(net.bannerVisible());
    net.destroyBanner();
    // Destroying drops the loaded banner, unlike hiding, so displaying alone cannot bring it back.
    net.displayBanner();
    EXPECT_FALSE(net.bannerVisible());
}

TEST_F(HouseAdNetworkTest, ClicksAreReportedWithTheReward) {
    HouseAdNetwork& net = start();
    AdEvent clicked;
    net.addListener([&](const AdEvent& e) {
        if (e.type == AdEventType::Clicked) clicked = e;
    });
    waitForRewardedVideo();
    net.showRewardedVideo();
    net.click();
    world.step();
    EXPECT_EQ(clicked.kind, AdKind::RewardedVideo);
    // The reward is named in the click event even though the video has only just opened and
    // nothing has been earned.
    EXPECT_FALSE(clicked.reward.rewardName.empty());
}

TEST_F(HouseAdNetworkTest, ListenersCanLeaveOrFailWithoutHarmingTheOthers) {
    HouseAdNetwork& net = start();
    int second = -1;
    int secondCalls = 0;
    // Hears the event between the fixture's recorder and the second listener. It takes the second
    // one off the list in the middle of a delivery and then throws, so the network must cope with
    // both at once.
    net.addListener([&](const AdEvent&) {
        net.removeListener(second);
        throw std::runtime_error("listener fault");
    });
    // The first listener holds second by reference and so sees the id assigned here. No event can
    // reach it earlier, as delivery waits for a frame.
    second = net.addListener([&](const AdEvent&) { ++secondCalls; });
    net.showInterstitial();
    EXPECT_EQ(next(), Strings{"interstitial show failed (4)"});  // the first listener still heard it
    // Removal takes effect within the delivery in progress, and the exception is caught and logged
    // as a single error instead of ending the frame.
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(world.errors.size(), 1u);
}

}  // namespace
}  // namespace tsim

namespace tsim {
namespace {

// The kind policy, quickened: a drive to complete first, a second of play, two between ads.
AdSettings kindSettings() {
    AdSettings s = quickSettings();
    s.interstitialSeconds = 0;  // closable at once
    s.interstitialPolicy = InterstitialPolicy{};
    s.interstitialPolicy.firstAfterCompletedDrives = 1;
    s.interstitialPolicy.quietFirstSeconds = 1;
    s.interstitialPolicy.minSecondsBetween = 2;
    return s;
}

class KindHouseAdsTest : public HouseAdNetworkTest {
protected:
    KindHouseAdsTest() { PrefStore::useMemory(); }
    ~KindHouseAdsTest() override { PrefStore::useMemory(); }

    // Asks for the loaded interstitial: what the listeners hear back.
    Strings ask() {
        ads->showInterstitial();
        return next();
    }
    void loadOne() {
        ads->loadInterstitial();
        world.step(2);
        ASSERT_TRUE(ads->isInterstitialReady());
        events.clear();
    }
};

TEST_F(KindHouseAdsTest, ADeclinedRequestIsNoFillAndTheAdWaitsForAKinderMoment) {
    HouseAdNetwork& net = start(kindSettings());
    loadOne();
    EXPECT_EQ(ask(), Strings{"interstitial show failed (2)"}) << "a fresh install";
    EXPECT_TRUE(net.isInterstitialReady()) << "the ad stays loaded";

    net.noteDriveEnded(true);
    EXPECT_EQ(ask(), Strings{"interstitial show failed (2)"}) << "its first second of play";
    world.runFor(1.1);
    events.clear();
    net.noteGamePaused(true);
    EXPECT_EQ(ask(), Strings{"interstitial show failed (2)"}) << "the pause menu";
    net.noteGamePaused(false);
    EXPECT_EQ(ask(), Strings{"interstitial opened"});
    ASSERT_TRUE(net.close());
    world.step();

    loadOne();
    EXPECT_EQ(ask(), Strings{"interstitial show failed (2)"}) << "a second after the last";
    world.runFor(2.1);
    events.clear();
    EXPECT_EQ(ask(), Strings{"interstitial opened"});
    EXPECT_EQ(net.interstitialsShown(), 2);
    EXPECT_EQ(net.interstitialsDeclined(), 4);
}

TEST_F(KindHouseAdsTest, APlayerFailingDrivesInARowSeesOneAdForTheRun) {
    HouseAdNetwork& net = start(kindSettings());
    net.noteDriveEnded(true);
    world.runFor(1.1);
    int shown = 0;
    for (int failure = 0; failure < 4; ++failure) {
        net.noteDriveEnded(false);
        world.runFor(2.1);  // past the gap each time
        loadOne();
        if (ask() == Strings{"interstitial opened"}) ++shown, net.close(), world.step();
    }
    EXPECT_EQ(shown, 1);
    net.noteDriveEnded(true);  // the run is over
    net.noteDriveEnded(false);
    world.runFor(2.1);
    loadOne();
    EXPECT_EQ(ask(), Strings{"interstitial opened"});
}

TEST_F(KindHouseAdsTest, TheNetworkRemembersThePlayerAcrossRuns) {
    start(kindSettings());
    ads->noteDriveEnded(true);
    ads->noteDriveEnded(false);
    world.runFor(1.5);
    loadOne();
    ASSERT_EQ(ask(), Strings{"interstitial opened"});
    const AdAudience before = ads->audience();

    start(kindSettings());  // the next run of the game
    const AdAudience& after = ads->audience();
    EXPECT_EQ(after.completedDrives, 1);
    EXPECT_EQ(after.failuresInARow, 1);
    EXPECT_EQ(after.shownInFailureRun, 1);
    ASSERT_TRUE(after.lastShownAt);
    EXPECT_NEAR(*after.lastShownAt, *before.lastShownAt, 1e-3);
    EXPECT_GE(after.playSeconds, *after.lastShownAt);
    loadOne();
    EXPECT_EQ(ask(), Strings{"interstitial show failed (2)"}) << "the gap holds over a restart";
}

TEST_F(KindHouseAdsTest, ADamagedRecordReadsAsAFreshPlayer) {
    PrefStore::SetInt(HouseAdNetwork::kCompletedDrivesKey, -40);
    PrefStore::SetFloat(HouseAdNetwork::kPlaySecondsKey, std::numeric_limits<float>::quiet_NaN());
    PrefStore::SetFloat(HouseAdNetwork::kLastShownAtKey, 1e9f);
    start(kindSettings());
    const AdAudience& a = ads->audience();
    EXPECT_EQ(a.completedDrives, 0);
    EXPECT_GE(a.playSeconds, 0);
    EXPECT_LT(a.playSeconds, 1);
    ASSERT_TRUE(a.lastShownAt);
    EXPECT_LE(*a.lastShownAt, a.playSeconds) << "an ad shown in the future would hold ads back for ever";
}

}  // namespace
}  // namespace tsim
