// Rating, sharing and the developer page: the prompt after a drive and the popup's buttons.
#include "MenuFixture.h"
#include "frontend/RateUS_Share.h"
#include "platform/core/Transform.h"
#include "platform/device/DeviceFrameHooks.h"
#include "platform/device/HouseAdNetwork.h"
#include "platform/device/Links.h"
#include "platform/device/Share.h"

namespace tsim::test {
namespace {

class RateShareTest : public MenuTest {
protected:
    void SetUp() override {
        links = &Device::install(std::make_unique<RecordingLinks>());
        GameManager::gameURL = Device::appInfo().storePageAddress();
        level();
    }

    // A fresh level scene with its rating popup (hidden) and the popup's buttons.
    void level() {
        buildLevel();
        rateDialog = world.create("RateDialog");
        rateDialog->SetActive(false);
        menus->_ratedialog = rateDialog;
        menus->buttonClip = longClip("click");
        buttons = world.add<RateUS_Share>("RateButtons");
        world.step();
    }

    // A drive completed in a new level scene; the prompt has had its time.
    void completeADrive() {
        level();
        menus->levelCompleted();
        world.runFor(GeneralFunctions::kPayoutSeenSeconds + 0.1);
    }
    long clicks() const { return world.objectsNamed("One shot audio"); }

    RecordingLinks* links = nullptr;
    SceneObject* rateDialog = nullptr;
    RateUS_Share* buttons = nullptr;
};

TEST_F(RateShareTest, TheFirstFourCompletedDrivesAskForARatingAndTheFourthIsTheLast) {
    std::vector<bool> shownEachTime;
    for (int drive = 1; drive <= 6; ++drive) {
        completeADrive();
        shownEachTime.push_back(rateDialog->activeSelf());
        if (drive <= 4) {
            // The default of 1 tells a stored 0 from a missing key: the counter must really have
            // been written.
            EXPECT_EQ(PrefStore::GetInt(keys::backclick, 1), 0) << drive;
            EXPECT_EQ(PrefStore::GetInt(keys::CHK_RATE_OPEN_Counting), drive);
        }
        EXPECT_EQ(PrefStore::GetInt(keys::RATE_CLICK), drive >= 4 ? 1 : 0) << drive;
    }
    // Drives 5 and 6 find the RATE_CLICK mark of the fourth, so they raise backclick from 0 to 2
    // and leave the other count at 4.
    EXPECT_EQ(shownEachTime, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(PrefStore::GetInt(keys::CHK_RATE_OPEN_Counting), 4);
    EXPECT_EQ(PrefStore::GetInt(keys::backclick), 2) << "later drives only count up";
}

TEST_F(RateShareTest, ThePromptWaitsUntilThePayoutHasBeenSeen) {
    menus->levelCompleted();
    world.runFor(GeneralFunctions::kPayoutSeenSeconds - 0.1);
    EXPECT_FALSE(rateDialog->activeSelf()) << "the result popup is read first";
    world.runFor(0.2);
    EXPECT_TRUE(rateDialog->activeSelf());
}

TEST_F(RateShareTest, ThePromptWaitsForAFullScreenAdToBeClosed) {
    AdSettings s;
    s.loadSeconds = 0;
    s.interstitialSeconds = 1;
    s.interstitialPolicy = InterstitialPolicy::fillingEveryRequest();
    HouseAdNetwork& ads = Device::install(std::make_unique<HouseAdNetwork>(s));
    DeviceFrameHooks hooks(world.engine);
    ads.init(s.appKey);
    ads.loadInterstitial();
    world.step(3);
    ads.showInterstitial();
    world.step(2);
    ASSERT_TRUE(ads.fullScreenAd());
    menus->levelCompleted();
    world.runFor(GeneralFunctions::kPayoutSeenSeconds + 1);
    EXPECT_FALSE(rateDialog->activeSelf()) << "not behind the ad";
    ASSERT_TRUE(ads.close());
    world.step(2);
    EXPECT_TRUE(rateDialog->activeSelf());
    Device::reset();
}

TEST_F(RateShareTest, RatingFromThePopupEndsThePromptsAtOnce) {
    completeADrive();
    ASSERT_TRUE(rateDialog->activeSelf());
    buttons->User_RateUS_Click();
    EXPECT_EQ(PrefStore::GetInt(keys::RATE_CLICK), 1);
    EXPECT_EQ(links->opened, std::vector<std::string>{Device::appInfo().storePageAddress()});
    EXPECT_EQ(clicks(), 1);

    // The first drive left backclick at 0 and the other count at 1. With RATE_CLICK set, this one
    // only raises backclick to 1.
    completeADrive();
    EXPECT_FALSE(rateDialog->activeSelf());
    EXPECT_EQ(PrefStore::GetInt(keys::backclick), 1);
    EXPECT_EQ(PrefStore::GetInt(keys::CHK_RATE_OPEN_Counting), 1);
}

TEST_F(RateShareTest, ANegativeCounterOnlyCountsUp) {
    // From -3 one drive gives -2, still below zero, so no popup is shown and the other count is
    // never written.
    PrefStore::SetInt(keys::backclick, -3);
    completeADrive();
    EXPECT_FALSE(rateDialog->activeSelf());
    EXPECT_EQ(PrefStore::GetInt(keys::backclick), -2);
    EXPECT_FALSE(PrefStore::HasKey(keys::CHK_RATE_OPEN_Counting));
}

TEST_F(RateShareTest, ALevelWithoutARatingPopupLeavesTheKeysAlone) {
    menus->_ratedialog = nullptr;
    menus->levelCompleted();
    world.runFor(GeneralFunctions::kPayoutSeenSeconds + 0.1);
    EXPECT_FALSE(PrefStore::HasKey(keys::backclick));
    EXPECT_FALSE(PrefStore::HasKey(keys::RATE_CLICK));
    EXPECT_FALSE(PrefStore::HasKey(keys::CHK_RATE_OPEN_Counting));
}

TEST_F(RateShareTest, SharingHandsTheStorePageToTheShareSheet) {
    auto& share = Device::install(std::make_unique<RecordingShare>());
    buttons->User_Share_TextURL();
    buttons->shareApp();
    const std::string expected = "Download " + Device::appInfo().productName + " from " +
                                 Device::appInfo().storePageAddress() + "&hl=en";
    EXPECT_EQ(share.shared, (std::vector<std::string>{expected, expected}));
    EXPECT_EQ(expected, "Download Tsim Rail Driver from https://play.google.com/store/apps/details?id=org.tsim.raildriver&hl=en");
}

TEST_F(RateShareTest, WithoutAShareSheetThePlayerSeesTheTextInAToast) {
    // No RecordingShare is installed here. The toast is searched for the text, not compared with
    // it, so it may hold more words.
    buttons->shareApp();
    ASSERT_FALSE(Device::toast().history().empty());
    EXPECT_NE(Device::toast().history().back().find(RateUS_Share::shareText()), std::string::npos);
}

TEST_F(RateShareTest, MoreGamesOpensTheDeveloperPageWithoutAClick) {
    buttons->User_MoreGame_Click();
    EXPECT_EQ(links->opened, std::vector<std::string>{Device::appInfo().developerPageAddress()});
    EXPECT_EQ(clicks(), 0);
    buttons->Soundclick();
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(links->opened.size(), 1u);
}

TEST_F(RateShareTest, OnlyTheApplicationsOwnPagesAreOpened) {
    // User_RateUS_Click takes its address from gameURL. Replacing the value set in SetUp sends a
    // foreign address to the recorder, which lists it under refused.
    GameManager::gameURL = "https://elsewhere.example/app";
    buttons->User_RateUS_Click();
    EXPECT_TRUE(links->opened.empty());
    EXPECT_EQ(links->refused, std::vector<std::string>{"https://elsewhere.example/app"});
}

TEST_F(RateShareTest, RatingNeedsTheMenuBehaviour) {
    world.engine.destroy(&menus->gameObject());
    // The step follows the destroy so that the menus object is gone before the buttons are
    // pressed. A press then opens no page, saves no mark and plays no sound.
    world.step();
    buttons->User_RateUS_Click();
    buttons->Soundclick();
    EXPECT_TRUE(links->opened.empty());
    EXPECT_FALSE(PrefStore::HasKey(keys::RATE_CLICK));
    EXPECT_EQ(clicks(), 0);
}

}  // namespace
}  // namespace tsim::test
