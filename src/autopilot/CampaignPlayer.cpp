#include "autopilot/CampaignPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>

#include "autopilot/Autopilot.h"
#include "autopilot/HumanDriver.h"
#include "autopilot/Campaign.h"
#include "autopilot/CampaignClaims.h"
#include "autopilot/PointerControls.h"
#include "autopilot/ScenePath.h"
#include "economy/Engine_UPGRADE.h"
#include "economy/QuestTrainTabs.h"
#include "frontend/Level_Manager.h"
#include "levels/ThrottleModel.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "rules/Inventory.h"
#include "rules/Ledger.h"
#include "rules/Rewards.h"
#include "rules/Shop.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

namespace {

constexpr int kFramesBetweenTaps = 12;  // the screen answers a tap before the next one
constexpr int kFramesBetweenLooks = 30;  // how often the bot looks for something new on the screen
constexpr double kRatingWait = 2.5;     // the rating popup opens 2 s after a completion
constexpr int kBotFinger = 7;           // apart from the driving hands' pointer
constexpr int kMostReplays = 60;        // drives after the last level before the ranks count as out of reach
constexpr int kReserveForADrive = 25000;  // kept back from a coach: the fuel, repair and wash of the next drive
constexpr double kVideoShowWait = 3;    // a video asked for and not on the screen by then was not to be had
constexpr double kVideoRetry = 60;      // before asking again after a video that was not to be had
constexpr double kAfterAdClosed = 0.5;  // the reward of a video arrives in a frame after its countdown
constexpr double kWheelPrizeWait = 10;  // a turn takes 6 s and pays 2 s after the wheel stops
constexpr double kNever = -std::numeric_limits<double>::infinity();
constexpr double kPauseAfter = 20;    // seconds into a drive the bot opens the pause menu
constexpr double kPauseFor = 1.5;     // and how long it stays there

bool shown(const std::string& path) { return objectAtPath(path) != nullptr; }

const Button* buttonAt(const std::string& path) {
    SceneObject* o = objectAtPath(path);
    return o ? o->GetComponent<Button>() : nullptr;
}

bool usable(const std::string& path) {
    const Button* b = buttonAt(path);
    return b && b->usable();
}

std::string textAt(const std::string& path) {
    SceneObject* o = objectAtPath(path);
    const Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : std::string();
}

// A finger's tap at the centre of the button, as a player's: through the event system's
// raycast, so a button under a dialog is not reached. False when it is not there to tap.
bool tap(const std::string& path) {
    SceneObject* o = objectAtPath(path);
    const Button* b = o ? o->GetComponent<Button>() : nullptr;
    return b && b->usable() && ui::tap(*o, kBotFinger);
}

// What the screen shows, for the message of a bot that stopped.
std::string openScreens() {
    std::string out;
    for (const char* name : {"Home_Can", "LevelMap_Can", "RouteSelectScreen", "InventoryScreen", "TrainShopScreen", "QuestScreen",
                             "RankClaim_Can", "DailyXP_Canvas", "DailyRewardScreen", "FortuneWheelScreen", "AdInterstitial", "Buy_Canvas",
                             "NotEnough_XP_can", "Bank_Or_Video_Can", "BankLimit_Over_Can", "MissingItems_Can", "Fuel_Dialog_Can",
                             "ReturnFuel_Info_Can", "Comp_Prev_Route_Info_Can", "CompletionPopup", "FailurePopup", "PausePopup"})
        if (shown(name)) out += (out.empty() ? "" : ", ") + std::string(name);
    return out.empty() ? "nothing known" : out;
}

int wallet() { return Ledger::wallet(); }
int spins() { return PrefStore::GetInt(keys::TOTAL_SPIN); }
int loan() { return Ledger::loan(); }
// The 30-minute timer of the free spin video and the shop's free coins has run out.
bool spinTimerOver() { return PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME) <= 0.0f; }

void mix(uint64_t& h, uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }

// What the player can see change: the screens and buttons shown (and which of them take a
// press), the train the shop shows, and on a drive the speed and the distance. Texts are left
// out, since countdown labels and banners change on their own.
uint64_t screenPicture() {
    uint64_t h = std::hash<std::string>{}(SceneLoader::activeSceneName());
    for (SceneObject* o : Engine::current().objects()) {
        if (!o->activeSelf() || !o->GetComponent<RectTransform>() || !o->activeInHierarchy()) continue;
        mix(h, reinterpret_cast<uintptr_t>(o));
        if (const Button* b = o->GetComponent<Button>()) mix(h, b->usable());
    }
    mix(h, static_cast<uint64_t>(Engine_UPGRADE::TRAIN_INDEX));
    mix(h, static_cast<uint64_t>(GameManager::speed));
    mix(h, static_cast<uint64_t>(std::lround(gameState.Current_Dist_KM * 1000)));
    return h;
}

struct LevelRecord {
    int level = -1;
    int tries = 0;
    int coinsBefore = 0;
    double startedAt = 0;
};

// What a tap may pay, and how the bot knows the payment is in.
enum class Take { Daily, Quest, Rank, Spin, ShopCoins, Video };

// Seconds after the tap by which the payment is in, for the takes that pay on a fixed delay:
// the calendar pays at once and the single dialog a second later, a claimed quest may open the
// rank dialog a second later, a claimed rank closes its dialog two seconds later.
double settleSeconds(Take take) {
    switch (take) {
        case Take::Daily: return 1.5;
        case Take::Quest: return 1.2;
        case Take::Rank: return 2.5;
        case Take::ShopCoins: return 0.3;
        case Take::Spin: return kWheelPrizeWait;
        case Take::Video: break;
    }
    return kVideoShowWait;
}

// Who gets the 30-minute timer next: it locks both the free spin video and the shop's free coins.
enum class SpinTimerUse { ShopCoins, SpinVideo };

}  // namespace

class CampaignPlayer::Run {
public:
    Run(Engine& engine, const CampaignOptions& options, std::ostream& out)
        : engine_(engine), options_(options), out_(out), replaying_(Campaign::levelsDoneInSave() >= Campaign::kLevels) {}

    // One decision before a frame; false once the campaign is over.
    bool beforeFrame(double now) {
        now_ = now;
        if (++frames_ % kFramesBetweenLooks == 0) watchScreen();
        const bool adUp = shown("AdInterstitial");
        if (adUp && !adWasUp_ && textAt("AdInterstitial/Kind") != "REWARDED VIDEO") noteInterstitial();
        adWasUp_ = adUp;
        // A full-screen ad covers every button.
        if (adUp) return fullScreenAd(), true;
        if (pending_ && !settled()) return true;
        const std::string& scene = SceneLoader::activeSceneName();
        if (scene == "HomeScene") {
            pilot_.reset();
            person_.reset();
            return menus();
        }
        if (scene.rfind("level", 0) == 0) return drive();
        return true;  // the loading screen
    }

    void driveFrame(double dt) {
        if (pilot_) pilot_->beforeFrame(dt);
        if (person_) person_->beforeFrame(now_);
    }

    bool stuckFor(double seconds) const { return now_ - lastProgress_ > seconds; }
    std::string stuckReport(double seconds) const {
        return "nothing new on the screen for " + std::to_string(static_cast<int>(seconds)) + " s in " +
               SceneLoader::activeSceneName() + " (open: " + openScreens() + "; last tried: " + lastTried_ + ")";
    }
    const std::string& why() const { return why_; }
    const std::string& lastTried() const { return lastTried_; }
    int completed() const { return completed_; }
    // What the lines reported, and what was taken since the last one (the claims after the last
    // drive, at home).
    CampaignClaims claimed() const {
        CampaignClaims all = total_;
        all += since_;
        return all;
    }
    const std::vector<InterstitialMet>& interstitials() const { return interstitials_; }
    int pauses() const { return pauses_; }

private:
    struct Pending {
        Take take;
        double at;
        int coinsBefore, spinsBefore;
        bool forSpin = false;  // a video asked for a free spin
        bool adSeen = false;
        std::optional<double> adGoneAt;
    };

    // Progress is a screen not seen since the coins, spins, loan or levels last moved: a tap
    // that changes nothing, or a round between the same screens, is no progress.
    void watchScreen() {
        const std::array<int, 6> economy{wallet(), spins(), loan(), GameManager::levelNo, completed_,
                                         PrefStore::GetInt(keys::UnlockedLevel)};
        if (economy != economy_) {
            economy_ = economy;
            seen_.clear();
            lastProgress_ = now_;
        }
        if (seen_.insert(screenPicture()).second) lastProgress_ = now_;
    }

    bool act(const std::string& path) {
        if (++framesSinceTap_ < kFramesBetweenTaps) return false;
        lastTried_ = path;
        if (!tap(path)) return false;
        framesSinceTap_ = 0;
        return true;
    }

    // A tap that pays something, tallied once its payment is in.
    bool take(Take what, const std::string& path, bool forSpin = false) {
        if (!act(path)) return false;
        pending_ = Pending{what, now_, wallet(), spins(), forSpin, false, std::nullopt};
        return true;
    }

    bool settled() {
        Pending& p = *pending_;
        if (p.take == Take::Video) {
            if (!p.adSeen && now_ - p.at < kVideoShowWait) return false;
            if (p.adSeen && !p.adGoneAt) p.adGoneAt = now_;
            if (p.adGoneAt && now_ - *p.adGoneAt < kAfterAdClosed) return false;
        } else if (p.take == Take::Spin) {
            if (wallet() <= p.coinsBefore && now_ - p.at < settleSeconds(p.take)) return false;
        } else if (now_ - p.at < settleSeconds(p.take)) {
            return false;
        }
        tally(p);
        pending_.reset();
        return true;
    }

    void tally(const Pending& p) {
        const int coins = std::max(wallet() - p.coinsBefore, 0);
        const int spinsGot = spins() - p.spinsBefore;
        switch (p.take) {
            case Take::Daily: since_.daily += coins > 0; break;
            case Take::Quest: since_.quests += coins > 0; break;
            case Take::Rank: since_.ranks += coins > 0 || spinsGot > 0; break;
            case Take::Spin:
                since_.spins += std::max(-spinsGot, 0);
                since_.wheelCoins += coins;
                break;
            case Take::ShopCoins:
                since_.timerCoins += coins;
                if (coins > 0) spinTimerUse_ = SpinTimerUse::SpinVideo;
                break;
            case Take::Video:
                if (coins == 0 && spinsGot <= 0) {
                    videoRetryAt_ = now_ + kVideoRetry;  // none to be had, or it did not pay
                    break;
                }
                ++since_.videos;
                since_.videoCoins += coins;
                if (p.forSpin) spinTimerUse_ = SpinTimerUse::ShopCoins;
                break;
        }
    }

    // An interstitial is closed once its close button works; a rewarded video is watched to
    // its end, since closing it early forfeits the reward.
    void fullScreenAd() {
        if (pending_ && pending_->take == Take::Video) pending_->adSeen = true;
        const bool rewarded = textAt("AdInterstitial/Kind") == "REWARDED VIDEO";
        if (rewarded && textAt("AdInterstitial/Countdown") != "Reward earned!") return;
        act("AdInterstitial/AdCloseBtn");
    }

    bool videoWanted() const { return now_ >= videoRetryAt_; }

    void noteInterstitial() {
        const bool inDrive = SceneLoader::activeSceneName().rfind("level", 0) == 0;
        std::string where = "in the menus";
        if (inDrive)
            where = shown("CompletionPopup") ? "after a completed drive"
                    : shown("FailurePopup")  ? "after a failed drive"
                    : shown("PausePopup")    ? "on pause"
                                             : "during a drive";
        interstitials_.push_back({std::round(now_ * 10) / 10, drives_, where});
        ++interstitialsSince_;
    }

    // Once a drive, a while after its start: the pause menu, a look, and back to the drive.
    void pauseOnce() {
        if (pausedAt_) {
            if (now_ - *pausedAt_ >= kPauseFor && shown("PausePopup")) act("ResumeBtn");
            return;
        }
        if (now_ - driveStartedAt_ < kPauseAfter || !usable("PauseBtn")) return;
        if (act("PauseBtn")) {
            pausedAt_ = now_;
            ++pauses_;
        }
    }

    void beginLevel() {
        const int level = GameManager::levelNo;
        if (record_.level == level) return;
        record_ = LevelRecord{level, 0, wallet(), now_};
    }

    // What waits at home: the day's reward (looked for once a weekday), the quests after each
    // drive, the wheel while there are spins or the free spin is ready, the shop's free coins.
    bool dailyDue() const { return Device::clock().now().weekdayName() != dailyLookedOn_; }
    bool wheelDue() const {
        return spins() > 0 || (spinTimerOver() && spinTimerUse_ == SpinTimerUse::SpinVideo && videoWanted());
    }
    bool shopCoinsDue() const { return spinTimerOver() && spinTimerUse_ == SpinTimerUse::ShopCoins; }
    // Every level is on the map, so the bot may leave any route for the rewards and come back.
    bool wantHome() const {
        const bool rewardsDue = questsDue_ || dailyDue() || wheelDue() || shopCoinsDue();
        return wantTrain_ || rewardsDue;
    }

    bool menus() {
        beginLevel();
        // The day's reward first: the single dialog, or the calendar panel, which covers the whole
        // screen, the inventory's dialogs too (the refund notice after a restart opens under it).
        if (shown("DailyXP_Canvas")) return take(Take::Daily, "DailyXP_ClaimBtn"), true;
        if (shown("DailyRewardScreen")) return daily();
        // A coach being bought for the quests that ask for coaches.
        if (shown("Coach_Conform_Can") && coachWanted()) return act("Coach_Conform_Can/Card/Coach_Buy"), true;
        // Dialogs next, as a player answers what the screen asks.
        for (const char* dialog : {"InventoryDemo_Can", "ReturnFuel_Info_Can", "Comp_Prev_Route_Info_Can", "Coach_Conform_Can", "CommingSoon_Can",
                                   "RouteInfo_Can", "MissingItems_Can"})
            if (shown(dialog)) return act(std::string(dialog) + "/Card/CloseBtn"), true;
        // A quest waits for its claim before the next drive: back home to the quests.
        for (const char* notice : {"QuestClim_Require_Can", "Quest_Claim_Require_Can"})
            if (shown(notice)) {
                if (act(std::string(notice) + "/Card/CloseBtn")) questsDue_ = true;
                return true;
            }
        if (shown("RankClaim_Can")) return take(Take::Rank, "RankClaim_Can/Box/ClaimBtn"), true;
        if (shown("QuestScreen")) return quests();
        if (shown("FortuneWheelScreen")) return wheel();
        if (shown("BankLimit_Over_Can")) return fail("the bank lends no more and the coins do not pay the drive");
        if (shown("NotEnough_XP_can")) return notEnough();
        if (shown("Bank_Or_Video_Can")) return loanDialog();
        if (shown("Buy_Canvas")) return act("Buy_Canvas/Card/YesBtn"), true;
        if (shown("Fuel_Dialog_Can")) return act("Fuel_Dialog_Can/Card/YesBtn"), true;

        if (shown("InventoryScreen")) return inventory();
        if (shown("TrainShopScreen")) return shop();
        if (wantHome()) {
            if (shown("RouteSelectScreen")) return act("RouteSelectScreen/TopBar/BackBtn"), true;
            if (shown("LevelMap_Can")) return act("LevelMap_Can/BackBtn"), true;
        }
        if (shown("RouteSelectScreen")) return act("RouteSelectScreen/BottomBar/NextBtn"), true;
        if (shown("LevelMap_Can")) {
            const int level = replaying_ ? replayLevel() : std::clamp(GameManager::levelNo, 0, Level_Manager::kMapLevels - 1);
            return act("LevelBtn_" + std::to_string(level)), true;
        }
        if (shown("Home_Can")) return home();
        return true;
    }

    bool home() {
        if (dailyDue()) {
            if (act("Home_Can/DailyBtn")) dailyLookedOn_ = Device::clock().now().weekdayName();
            return true;
        }
        if (questsDue_) {
            if (act("Home_Can/QuestsBtn")) {
                questsDue_ = false;
                questTab_ = 0;
            }
            return true;
        }
        if (wheelDue()) return act("Home_Can/WheelBtn"), true;
        if (replaying_ && !ranksLeft()) return false;
        // A train the level's group needs is bought in the shop, where it costs a few thousand
        // coins rather than the inventory's tens of thousands.
        if (wantTrain_ || shopCoinsDue()) return act("ShopBtn"), true;
        return act("PlayBtn"), true;
    }

    bool daily() {
        if (usable("CLIMB_BT")) return take(Take::Daily, "DailyRewardScreen/Panel/CLIMB_BT"), true;
        if (!act("DailyRewardScreen/Panel/CLOSE_BT")) act("DailyRewardScreen/Panel/CloseBtn");
        return true;
    }

    // Each train's page of quests in turn, every ready claim taken; the rank dialog that a
    // claim opens is answered first (above). The screen closes once the last page is done.
    bool quests() {
        if (questTab_ > 0) {
            for (int i = 0; i < rules::kQuestCount; ++i) {
                const std::string claim = "Quest" + std::to_string(i) + "/Claim";
                if (usable(claim)) return take(Take::Quest, claim), true;
            }
            // A page shows its quests a sheet at a time: every sheet is looked at.
            const SceneObject* screen = objectAtPath("QuestScreen");
            const QuestTrainTabs* tabs = screen ? screen->GetComponent<QuestTrainTabs>() : nullptr;
            if (tabs && questSheet_ < tabs->sheetCount()) {
                if (act("QuestList/NextSheet")) ++questSheet_;
                return true;
            }
        }
        if (questTab_ < rules::kTrains) {
            if (act("QuestList/Tab" + std::to_string(questTab_ + 1))) {
                ++questTab_;
                questSheet_ = 1;
            }
            return true;
        }
        return act("QuestScreen/Panel/CloseBtn"), true;
    }

    bool wheel() {
        if (usable("TurnButton")) return take(Take::Spin, "TurnButton"), true;
        if (spinTimerUse_ == SpinTimerUse::SpinVideo && videoWanted() && usable("FreeSpinBtn"))
            return take(Take::Video, "FreeSpinBtn", true), true;
        return act("FortuneWheelScreen/Panel/CloseBtn"), true;
    }

    bool shop() {
        if (shopCoinsDue()) {
            if (usable("FreeXP_BT")) return take(Take::ShopCoins, "FreeXP_BT"), true;
            spinTimerUse_ = SpinTimerUse::SpinVideo;  // not offered here after all
        }
        if (wantTrain_ && PrefStore::GetInt(keys::trainBuy(wantTrain_)) == 1) wantTrain_ = 0;
        if (!wantTrain_) return act("TrainShopScreen/TopBar/BackBtn"), true;
        const int shownTrain = Engine_UPGRADE::TRAIN_INDEX;
        if (shownTrain < wantTrain_) return act("E_Next_BT"), true;
        if (shownTrain > wantTrain_) return act("E_Prev_BT"), true;
        return act("Train_Lock_Obj/BuyBtn"), true;
    }

    bool inventory() {
        // The free coins, whenever their 5-minute timer has run out.
        if (videoWanted() && usable("InventoryScreen/BottomBar/freeCoin"))
            return take(Take::Video, "InventoryScreen/BottomBar/freeCoin"), true;
        const int train = ThrottleModel::trainOfLevel(GameManager::levelNo);
        if (PrefStore::GetInt(keys::trainBuy(train)) != 1) {
            // The shop browses the first trains only; the last is bought here.
            if (train > rules::kShopLastTrain) return act("engineTile/BuyBtn"), true;
            wantTrain_ = train;
            return act("InventoryScreen/TopBar/BackBtn"), true;
        }
        if (wantHome()) return act("InventoryScreen/TopBar/BackBtn"), true;
        // The fuel tile offers the bank (and a video) while the coins do not pay the fuel.
        if (shown("fuelTile/BuyBtn")) return act("fuelTile/BuyBtn"), true;
        if (PrefStore::GetInt(keys::TRAIN_REPAIR) == 0) return act("repairTile/BuyBtn"), true;
        if (PrefStore::GetInt(keys::TRAIN_WASH) == 0) return act("washTile/BuyBtn"), true;
        if (coachWanted()) return act("CoachAdd_" + std::to_string(train)), true;
        if (act("InventoryScreen/BottomBar/PlayBtn")) return true;
        if (framesSinceTap_ >= kFramesBetweenTaps) act("InventoryScreen/BottomBar/Inventory_Check_BT");
        return true;
    }

    // Short of coins: a rewarded video first, then the bank for what is still missing. The
    // dialog's sum was reckoned before the video paid, so it is closed and opened again.
    bool loanDialog() {
        if (!shortVideoAsked_ && videoWanted()) {
            if (take(Take::Video, "Bank_Or_Video_Can/Card/VideoBtn")) shortVideoAsked_ = reopenLoan_ = true;
            return true;
        }
        if (reopenLoan_) {
            if (act("Bank_Or_Video_Can/Card/CloseBtn")) reopenLoan_ = false;
            return true;
        }
        return act("Bank_Or_Video_Can/Card/BorrowBtn"), true;
    }

    // A price the coins do not pay: the fuel tile's loan, or the free-coin video, comes next.
    // Where neither is offered the bot goes round the same screens, and says so when stuck.
    bool notEnough() { return act("NotEnough_XP_can/Card/CloseBtn"), true; }

    bool drive() {
        if (!pilot_ && !person_) {
            hands_ = std::make_unique<PointerControls>();
            if (options_.human)
                person_.emplace(engine_, static_cast<unsigned>(options_.seed.value_or(1) + static_cast<std::uint64_t>(record_.level)));
            else
                pilot_.emplace(engine_, AutopilotMode::Drive, hands_.get());
            settledAt_.reset();
            shortVideoAsked_ = false;
            driveStartedAt_ = now_;
            pausedAt_.reset();
        }
        const bool completedPopup = shown("CompletionPopup"), failedPopup = shown("FailurePopup");
        if (!completedPopup && !failedPopup) return pauseOnce(), true;
        if (!settledAt_) {
            settledAt_ = now_;
            ++drives_;
            ++record_.tries;
            report(completedPopup ? "completed" : "failed");
            questsDue_ = true;
            if (completedPopup) ++completed_;
            if (completedPopup && GameManager::levelNo >= Campaign::kLevels - 1) {
                if (!ranksLeft()) return false;
                replaying_ = true;  // every level done: on for the ranks still to be paid
            }
            if (replaying_ && ++replays_ > kMostReplays)
                return fail("ranks left unpaid after " + std::to_string(kMostReplays) + " drives more than the levels");
        }
        if (now_ - *settledAt_ < kRatingWait) return true;
        if (shown("RatePopup")) return act("RateLaterBtn"), true;
        // Replaying, a drive ends at home, where its quests are claimed and the next drive chosen.
        if (completedPopup) return act(replaying_ ? "CompletionPopup/HomeBtn" : "NextBtn"), true;
        // A failure: the paid retry, a few times.
        if (record_.tries > options_.retries) return fail("level " + std::to_string(record_.level) + " failed " +
                                                          std::to_string(record_.tries) + " times");
        if (shown("Not_Enough_Can")) return fail("the coins do not pay a retry of level " + std::to_string(record_.level));
        if (shown("LVL_Require_XP_Canvas")) return act("LVL_Require_XP_Canvas/Panel/YesBtn"), true;
        return act("RetryBtn"), true;
    }

    void report(const std::string& outcome) {
        nlohmann::json j;
        j["level"] = record_.level;
        j["outcome"] = outcome;
        j["try"] = record_.tries;
        j["coinsBefore"] = record_.coinsBefore;
        j["coinsAfter"] = wallet();
        j["loan"] = loan();
        j["seconds"] = std::round((now_ - record_.startedAt) * 10) / 10;
        j["failReason"] = GameManager::failReason;
        j["claimed"] = since_.toJson();
        j["interstitials"] = nlohmann::json::array();
        for (size_t i = interstitials_.size() - interstitialsSince_; i < interstitials_.size(); ++i)
            j["interstitials"].push_back({{"at", interstitials_[i].at}, {"where", interstitials_[i].where}});
        interstitialsSince_ = 0;
        out_ << j.dump() << std::endl;
        total_ += since_;
        since_ = {};
    }

    // Every level done, the bot drives on until the last paid rank: a level of the first train
    // whose quests are not all claimed, with coaches bought for the quests that ask for them.
    static bool questsOpen(int train, std::optional<rules::QuestKind> kind = std::nullopt) {
        for (int i = 0; i < rules::kQuestCount; ++i)
            if (rules::questTrain(i) == train && (!kind || rules::questKind(i) == *kind) &&
                PrefStore::GetInt(keys::questAccepet(i)) != 1)
                return true;
        return false;
    }
    static int replayLevel() {
        for (int train = 1; train <= rules::kTrains; ++train)
            if (questsOpen(train))
                for (int level = 0; level < Level_Manager::kMapLevels; ++level)
                    if (ThrottleModel::trainOfLevel(level) == train) return level;
        return 0;
    }
    bool coachWanted() const {
        if (!replaying_) return false;
        const int train = ThrottleModel::trainOfLevel(GameManager::levelNo);
        const int coaches = PrefStore::GetInt(keys::trainCoach(train));
        return questsOpen(train, rules::QuestKind::Coach) && coaches < PrefStore::GetInt(keys::trainCoachMax(train)) &&
               wallet() >= rules::kCoachPrice + kReserveForADrive;
    }

    bool fail(const std::string& why) {
        why_ = why;
        return false;
    }

    Engine& engine_;
    const CampaignOptions& options_;
    std::ostream& out_;
    std::unique_ptr<Controls> hands_;
    std::optional<Autopilot> pilot_;
    std::optional<HumanDriver> person_;
    std::optional<double> settledAt_;
    LevelRecord record_;
    double now_ = 0, lastProgress_ = 0;
    long frames_ = 0;
    int framesSinceTap_ = kFramesBetweenTaps;
    std::array<int, 6> economy_{};
    std::set<uint64_t> seen_;  // screens seen since the economy last moved

    std::optional<Pending> pending_;
    CampaignClaims since_, total_;
    std::string dailyLookedOn_;  // the weekday the daily reward was last looked at
    bool questsDue_ = true;      // a fresh install, and after every drive
    int questTab_ = 0;           // the quest pages looked through since the screen opened
    int questSheet_ = 0;         // the sheets of the current page looked at
    SpinTimerUse spinTimerUse_ = SpinTimerUse::ShopCoins;  // a fresh install has spins already
    double videoRetryAt_ = kNever;
    bool shortVideoAsked_ = false;  // the video of this drive's shortfall
    bool reopenLoan_ = false;

    bool adWasUp_ = false;
    std::vector<InterstitialMet> interstitials_;
    size_t interstitialsSince_ = 0;  // of them, met since the last line
    int drives_ = 0;                 // drives settled, either way
    double driveStartedAt_ = 0;
    std::optional<double> pausedAt_;  // this drive's pause
    int pauses_ = 0;

    int wantTrain_ = 0;  // the train to buy in the shop before the next drive, or 0
    bool replaying_ = false;  // every level done, driving on for the ranks
    int replays_ = 0;
    int completed_ = 0;
    std::string why_;
    std::string lastTried_;
};

CampaignPlayer::CampaignPlayer(Engine& engine, const CampaignOptions& options, std::ostream& out)
    : run_(std::make_unique<Run>(engine, options, out)) {}
CampaignPlayer::~CampaignPlayer() = default;
bool CampaignPlayer::beforeFrame(double now) { return run_->beforeFrame(now); }
void CampaignPlayer::driveFrame(double dt) { run_->driveFrame(dt); }
bool CampaignPlayer::stuckFor(double seconds) const { return run_->stuckFor(seconds); }
std::string CampaignPlayer::stuckReport(double seconds) const { return run_->stuckReport(seconds); }
const std::string& CampaignPlayer::why() const { return run_->why(); }
const std::string& CampaignPlayer::lastTried() const { return run_->lastTried(); }
int CampaignPlayer::completed() const { return run_->completed(); }
CampaignClaims CampaignPlayer::claimed() const { return run_->claimed(); }
bool CampaignPlayer::ranksLeft() { return PrefStore::GetInt(keys::RANK_NUMBER) <= rules::kLastClaimableRank; }
const std::vector<InterstitialMet>& CampaignPlayer::interstitials() const { return run_->interstitials(); }
int CampaignPlayer::pauses() const { return run_->pauses(); }

}  // namespace tsim
