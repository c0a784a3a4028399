// The campaign's bot in a home scene set up for one situation: the coins short of the fuel, a
// price nothing pays. It plays through the real screens and buttons, as in `train-sim campaign`.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameStartup.h"
#include "app/StartClock.h"
#include "autopilot/Campaign.h"
#include "autopilot/CampaignClaims.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/device/HouseAdNetwork.h"
#include "platform/store/PrefStore.h"
#include "rules/Inventory.h"
#include "rules/Ledger.h"
#include "rules/Rewards.h"
#include "state/PrefKeys.h"
#include "state/ResetGameState.h"

namespace tsim {
namespace {

constexpr double kStep = 1.0 / 60.0;

// A fresh install at home on a Monday morning whose rewards are all taken already: the day's
// reward claimed, no spins, both free-coin timers locked. What the bot does next is its answer
// to the coins the test leaves it.
class CampaignBot : public ::testing::Test {
protected:
    void start(double rewardedFill) {
        Device::reset();
        ASSERT_TRUE(startClockAt("2024-01-01 09:00"));
        Device::install(std::make_unique<RecordingLinks>());
        AdSettings ads;
        ads.rewardedFill = rewardedFill;
        Device::install(std::make_unique<HouseAdNetwork>(ads));
        resetGameState();
        engine_ = std::make_unique<Engine>();
        StartupOptions startup;
        startup.contentDir = std::string(TSIM_SOURCE_DIR) + "/content";
        startup.memoryStore = true;
        startup_ = std::make_unique<GameStartup>(*engine_, startup);
        engine_->scenes().loadNow("HomeScene");
        engine_->frame(kStep);
        PrefStore::SetString(keys::ACCEPT_DAY, "Monday");
        PrefStore::SetInt(keys::TOTAL_SPIN, 0);
        PrefStore::SetFloat(keys::FREECOIN_ENABLE_TIME, 1800);
        PrefStore::SetFloat(keys::FREECOIN_ENABLE_TIME_2, 300);
        player_ = std::make_unique<CampaignPlayer>(*engine_, options_, out_);
    }

    void TearDown() override {
        player_.reset();
        if (engine_) engine_->applicationQuit();
        startup_.reset();
        engine_.reset();
        resetGameState();
        Device::reset();
    }

    // Frames as `train-sim campaign` runs them, until the first level's line, the bot's end,
    // or a stretch with nothing new on the screen. The level's line, or null.
    nlohmann::json playFirstLevel(double seconds = 900) {
        for (double t = kStep; t < seconds; t += kStep) {
            if (!player_->beforeFrame(t) || player_->stuckFor(options_.stuckSeconds) || !out_.str().empty()) break;
            player_->driveFrame(kStep);
            engine_->frame(kStep);
            if (loanAtDrive_ < 0 && SceneLoader::activeSceneName() == "Loading")
                loanAtDrive_ = PrefStore::GetInt(keys::Total_Borrow_Money);
        }
        return out_.str().empty() ? nlohmann::json() : nlohmann::json::parse(out_.str().substr(0, out_.str().find('\n')));
    }

    CampaignOptions options_;
    std::ostringstream out_;
    int loanAtDrive_ = -1;  // what the bot owed when it set off
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<GameStartup> startup_;
    std::unique_ptr<CampaignPlayer> player_;
};

// The quests that pay from the start, taken: the cases below must find no coins to be had but
// the ones they name.
std::vector<LedgerItem> giftsTaken(std::vector<LedgerItem> items) {
    for (int i = 0; i < rules::kQuestCount; ++i)
        if (rules::quests()[i].target <= 0) items.push_back({keys::questAccepet(i), 1});
    return items;
}

TEST_F(CampaignBot, short_of_coins_for_the_fuel_it_watches_a_video_before_it_borrows) {
    // No coins at all and the first level's fuel to pay, well under the video's 1000 coins.
    struct Case {
        const char* what;
        double rewardedFill;
        int videos, videoCoins;
        bool borrows;
    } cases[] = {
        {"a video to be had pays the fuel", 1.0, 1, 1000, false},
        {"no video to be had: the bank lends it", 0.0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.rewardedFill);
        Ledger::apply(Ledger::settingWallet(LedgerKind::Adjustment, 0, giftsTaken({{keys::TRAIN_WASH, 1}})));
        const nlohmann::json line = playFirstLevel();
        ASSERT_FALSE(line.is_null()) << player_->stuckReport(options_.stuckSeconds) << player_->why();
        EXPECT_EQ(line["outcome"], "completed");
        EXPECT_EQ(line["claimed"]["videos"], c.videos);
        EXPECT_EQ(line["claimed"]["videoCoins"], c.videoCoins);
        EXPECT_EQ(loanAtDrive_ > 0, c.borrows) << "owed " << loanAtDrive_ << " at the start of the drive";
        TearDown();
        out_.str("");
        loanAtDrive_ = -1;
    }
}

TEST_F(CampaignBot, going_round_the_same_screens_ends_as_stuck_naming_the_screen_and_the_button) {
    // Coins for the fuel but not for the wash, and neither the bank (which the fuel tile offers
    // only while the fuel is short) nor a video to be had: the wash is refused every time.
    start(0.0);
    Ledger::apply(Ledger::settingWallet(LedgerKind::Adjustment, rules::kWashPrice - 1, giftsTaken({{keys::TRAIN_WASH, 0}})));
    const nlohmann::json line = playFirstLevel(options_.stuckSeconds + 300);
    EXPECT_TRUE(line.is_null());
    ASSERT_TRUE(player_->stuckFor(options_.stuckSeconds));
    const std::string report = player_->stuckReport(options_.stuckSeconds);
    EXPECT_NE(report.find("InventoryScreen"), std::string::npos) << report;
    EXPECT_NE(report.find("last tried: "), std::string::npos) << report;
    EXPECT_EQ(PrefStore::GetInt(keys::TOTAL_XP), rules::kWashPrice - 1) << "nothing was bought or lost on the way";
}

}  // namespace
}  // namespace tsim
