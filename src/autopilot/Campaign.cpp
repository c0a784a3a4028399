#include "autopilot/Campaign.h"
#include "autopilot/HeadlessStep.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "app/GameStartup.h"
#include "autopilot/Autopilot.h"
#include "autopilot/PointerControls.h"
#include "autopilot/ScenePath.h"
#include "economy/Engine_UPGRADE.h"
#include "levels/ThrottleModel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/device/QuitSignals.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiLayout.h"
#include "rules/Ledger.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

namespace {

constexpr double kStep = kHeadlessStep;
constexpr int kFramesBetweenTaps = 12;   // the screen answers a tap before the next one
constexpr double kRatingWait = 2.5;      // the rating popup opens 2 s after a completion
constexpr int kBotFinger = 7;            // apart from the driving hands' pointer
constexpr double kMaxSeconds = 12 * 1800;

bool shown(const std::string& path) { return objectAtPath(path) != nullptr; }

// A finger's tap at the centre of the button, as a player's: through the event system's
// raycast, so a button under a dialog is not reached. False when it is not there to tap.
bool tap(const std::string& path) {
    SceneObject* o = objectAtPath(path);
    const Button* b = o ? o->GetComponent<Button>() : nullptr;
    const Canvas* canvas = o ? Canvas::of(*o) : nullptr;
    if (!b || !b->usable() || !canvas) return false;
    const Vec2 at = canvas->canvasToScreen(layout::frameOf(*o).canvasRect().center());
    EventSystem& events = EventSystem::current();
    events.pointerDown(kBotFinger, at);
    events.pointerUp(kBotFinger, at);
    return true;
}

// What the screen shows, for the message of a bot that found nothing to press.
std::string openScreens() {
    std::string out;
    for (const char* name : {"Home_Can", "LevelMap_Can", "RouteSelectScreen", "InventoryScreen", "TrainShopScreen", "Buy_Canvas",
                             "NotEnough_XP_can", "Bank_Or_Video_Can", "BankLimit_Over_Can", "Fuel_Dialog_Can",
                             "ReturnFuel_Info_Can", "Comp_Prev_Route_Info_Can", "CompletionPopup", "FailurePopup"})
        if (shown(name)) out += (out.empty() ? "" : ", ") + std::string(name);
    return out.empty() ? "nothing known" : out;
}

int wallet() { return PrefStore::GetInt(keys::TOTAL_XP); }
int loan() { return PrefStore::GetInt(keys::Total_Borrow_Money); }

struct LevelRecord {
    int level = -1;
    int tries = 0;
    int coinsBefore = 0;
    double startedAt = 0;
};

}  // namespace

class CampaignPlayer::Run {
public:
    Run(Engine& engine, const CampaignOptions& options, std::ostream& out) : engine_(engine), options_(options), out_(out) {}

    // One decision before a frame; false once the campaign is over.
    bool beforeFrame(double now) {
        now_ = now;
        // A full-screen ad covers every button: close it once its close button works, as a player does.
        if (shown("AdInterstitial")) return act("AdInterstitial/AdCloseBtn"), true;
        const std::string& scene = SceneLoader::activeSceneName();
        if (scene == "HomeScene") {
            pilot_.reset();
            return menus();
        }
        if (scene.rfind("level", 0) == 0) return drive();
        return true;  // the loading screen
    }

    void driveFrame(double dt) {
        if (pilot_) pilot_->beforeFrame(dt);
    }

    bool stuckFor(double seconds) const { return now_ - lastProgress_ > seconds; }
    const std::string& why() const { return why_; }
    const std::string& lastTried() const { return lastTried_; }
    int completed() const { return completed_; }

private:
    bool act(const std::string& path) {
        if (++framesSinceTap_ < kFramesBetweenTaps) return false;
        lastTried_ = path;
        if (!tap(path)) return false;
        framesSinceTap_ = 0;
        lastProgress_ = now_;
        return true;
    }

    void beginLevel() {
        const int level = GameManager::levelNo;
        if (record_.level == level) return;
        record_ = LevelRecord{level, 0, wallet(), now_};
    }

    bool menus() {
        beginLevel();
        // The day's reward, taken as a player would. Its panel covers the whole screen, the
        // inventory's dialogs too (the refund notice after a restart opens under it), so it is
        // answered first.
        if (shown("DailyRewardScreen")) {
            if (!act("DailyRewardScreen/Panel/CLIMB_BT")) act("DailyRewardScreen/Panel/CloseBtn");
            return true;
        }
        // Dialogs next, as a player answers what the screen asks.
        for (const char* dialog : {"ReturnFuel_Info_Can", "Comp_Prev_Route_Info_Can", "QuestClim_Require_Can",
                                   "Quest_Claim_Require_Can", "Coach_Conform_Can", "CommingSoon_Can", "RouteInfo_Can"})
            if (shown(dialog)) return act(std::string(dialog) + "/Card/CloseBtn"), true;
        if (shown("BankLimit_Over_Can")) return fail("the bank lends no more and the coins do not pay the drive");
        if (shown("NotEnough_XP_can")) {
            act("NotEnough_XP_can/Card/CloseBtn");
            wantLoan_ = true;
            return true;
        }
        if (shown("Bank_Or_Video_Can")) return act("Bank_Or_Video_Can/Card/BorrowBtn"), true;
        if (shown("Buy_Canvas")) return act("Buy_Canvas/Card/YesBtn"), true;
        if (shown("Fuel_Dialog_Can")) return act("Fuel_Dialog_Can/Card/YesBtn"), true;

        if (shown("InventoryScreen")) return inventory();
        // A train the level's group needs is bought in the shop, where it costs a few thousand
        // coins rather than the inventory's tens of thousands: back out to the home menu for it.
        if (wantTrain_) {
            if (shown("TrainShopScreen")) return shop();
            if (shown("RouteSelectScreen")) return act("RouteSelectScreen/TopBar/BackBtn"), true;
            if (shown("LevelMap_Can")) return act("LevelMap_Can/BackBtn"), true;
            if (shown("Home_Can")) return act("ShopBtn"), true;
            return true;
        }
        if (shown("RouteSelectScreen")) return act("RouteSelectScreen/BottomBar/NextBtn"), true;
        if (shown("LevelMap_Can")) return act("LevelBtn_" + std::to_string(GameManager::levelNo)), true;
        if (shown("TrainShopScreen")) return act("TrainShopScreen/TopBar/BackBtn"), true;
        if (shown("Home_Can")) return act("PlayBtn"), true;
        return true;
    }

    bool shop() {
        if (PrefStore::GetInt(keys::trainBuy(wantTrain_)) == 1) {
            wantTrain_ = 0;
            return act("TrainShopScreen/TopBar/BackBtn"), true;
        }
        const int shownTrain = Engine_UPGRADE::TRAIN_INDEX;
        if (shownTrain < wantTrain_) return act("E_Next_BT"), true;
        if (shownTrain > wantTrain_) return act("E_Prev_BT"), true;
        return act("Train_Lock_Obj/BuyBtn"), true;
    }

    bool inventory() {
        if (wantLoan_) {
            wantLoan_ = false;
            return act("InventoryScreen/BottomBar/Bank"), true;
        }
        const int train = ThrottleModel::trainOfLevel(GameManager::levelNo);
        if (PrefStore::GetInt(keys::trainBuy(train)) != 1) {
            wantTrain_ = train;
            return act("InventoryScreen/TopBar/BackBtn"), true;
        }
        if (PrefStore::GetInt(keys::TRAIN_REPAIR) == 0) return act("repairTile/BuyBtn"), true;
        if (PrefStore::GetInt(keys::TRAIN_WASH) == 0) return act("washTile/BuyBtn"), true;
        if (act("InventoryScreen/BottomBar/PlayBtn")) return true;
        if (framesSinceTap_ >= kFramesBetweenTaps) act("InventoryScreen/BottomBar/Inventory_Check_BT");
        return true;
    }

    bool drive() {
        if (!pilot_) {
            hands_ = std::make_unique<PointerControls>();
            pilot_.emplace(engine_, AutopilotMode::Drive, hands_.get());
            settledAt_.reset();
        }
        lastProgress_ = now_;
        const bool completedPopup = shown("CompletionPopup"), failedPopup = shown("FailurePopup");
        if (!completedPopup && !failedPopup) return true;
        if (!settledAt_) {
            settledAt_ = now_;
            ++record_.tries;
            report(completedPopup ? "completed" : "failed");
            if (completedPopup) ++completed_;
            if (completedPopup && GameManager::levelNo >= Campaign::kLevels - 1) return false;
        }
        if (now_ - *settledAt_ < kRatingWait) return true;
        if (shown("RatePopup")) return act("RateLaterBtn"), true;
        if (completedPopup) return act("NextBtn"), true;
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
        out_ << j.dump() << std::endl;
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
    std::optional<double> settledAt_;
    LevelRecord record_;
    double now_ = 0, lastProgress_ = 0;
    int framesSinceTap_ = kFramesBetweenTaps;
    bool wantLoan_ = false;
    int wantTrain_ = 0;  // the train to buy in the shop before the next drive, or 0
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
const std::string& CampaignPlayer::why() const { return run_->why(); }
const std::string& CampaignPlayer::lastTried() const { return run_->lastTried(); }
int CampaignPlayer::completed() const { return run_->completed(); }

std::optional<KillPoint> KillPoint::parse(const std::string& text) {
    static const std::pair<const char*, Where> kinds[] = {{"drive:", Where::Drive}, {"menus:", Where::Menus}, {"purchase:", Where::Purchase}};
    for (const auto& [prefix, where] : kinds) {
        const std::string p = prefix;
        if (text.rfind(p, 0) != 0) continue;
        const std::string digits = text.substr(p.size());
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        const long n = std::stol(digits);
        if (n < 1) return std::nullopt;
        return KillPoint{where, n};
    }
    return std::nullopt;
}

int Campaign::levelsDoneInSave() {
    if (PrefStore::HasKey(keys::LVL_COMPLETE) && PrefStore::GetInt(keys::LVL_COMPLETE) >= kLevels - 1) return kLevels;
    return std::clamp(PrefStore::GetInt(keys::CURRENT_SELECTED_LEVEL), 0, kLevels - 1);
}

namespace {

[[noreturn]] void dieNow(std::ostream& out) {
    out.flush();
    std::raise(SIGKILL);
    std::abort();  // not reached: SIGKILL cannot be caught
}

// What the saved data holds before the first frame: where the campaign takes up.
nlohmann::json resumeLine(const std::string& notice) {
    nlohmann::json j;
    j["resume"] = true;
    j["completed"] = Campaign::levelsDoneInSave();
    j["coins"] = wallet();
    j["loan"] = loan();
    j["abandonedDrive"] = PrefStore::GetInt(keys::ROUTE_COMP_OR_NOT_CHK) == 1;
    j["fuel"] = PrefStore::GetInt(keys::LAST_FUEL_VALUE);
    j["notice"] = notice;
    return j;
}

}  // namespace

int Campaign::run(const CampaignOptions& options, std::ostream& out, std::ostream& err) {
    if (!options.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        if (ec) return err << "campaign: cannot create the data folder " << options.dataDir << ": " << ec.message() << "\n", 2;
    }
    int errors = 0;
    std::string firstError;
    log::setSink([&](log::Level level, const std::string& message) {
        if (level != log::Level::Error) return;
        if (errors++ == 0) firstError = message;
    });
    Device::reset();
    Device::install(std::make_unique<RecordingLinks>());
    resetGameState();
    int completedNow = 0, completed = 0, refunds = 0;
    std::string why, notice;
    double seconds = 0;
    int coins = 0, owed = 0;
    {
        Engine engine;
        StartupOptions startup;
        startup.contentDir = options.contentDir;
        startup.dataDir = options.dataDir;
        startup.memoryStore = options.dataDir.empty();
        startup.seed = options.seed;
        GameStartup start(engine, startup);
        notice = start.notice();
        const nlohmann::json resume = resumeLine(notice);
        out << resume.dump() << std::endl;

        const std::optional<KillPoint> killAt = options.killAt;
        if (killAt && killAt->where == KillPoint::Where::Purchase)
            Ledger::setMidPurchaseHook([&out, n = killAt->n, purchases = 0L]() mutable {
                if (++purchases == n) dieNow(out);
            });

        // A drive left half-way is refunded once, when the inventory starts; seen here after the
        // frame that did it has been committed.
        bool refundDue = resume["abandonedDrive"].get<bool>();
        const int refundOf = resume["fuel"].get<int>();
        long driveFrames = 0, menuFrames = 0;
        const auto killNow = [&](const std::string& scene) {
            if (!killAt) return false;
            if (killAt->where == KillPoint::Where::Drive && scene.rfind("level", 0) == 0) return ++driveFrames == killAt->n;
            if (killAt->where == KillPoint::Where::Menus && scene == "HomeScene") return ++menuFrames == killAt->n;
            return false;
        };

        if (levelsDoneInSave() < kLevels) {
            engine.scenes().loadNow("HomeScene");
            CampaignPlayer run(engine, options, out);
            const long frames = static_cast<long>(kMaxSeconds / kStep);
            long frame = 1;
            engine.frame(kStep);
            for (; frame < frames; ++frame) {
                seconds = static_cast<double>(frame) * kStep;
                if (killNow(SceneLoader::activeSceneName())) dieNow(out);
                if (!run.beforeFrame(seconds)) break;
                if (run.stuckFor(options.stuckSeconds)) {
                    why = "nothing to press for " + std::to_string(static_cast<int>(options.stuckSeconds)) + " s in " +
                          SceneLoader::activeSceneName() + " (open: " + openScreens() + "; last tried: " + run.lastTried() + ")";
                    break;
                }
                run.driveFrame(kStep);
                const int coinsBefore = wallet();
                engine.frame(kStep);
                // Ctrl-C or SIGTERM: stop after this frame; the quit below commits it.
                if (QuitSignals::requested()) {
                    why = "stopped by signal " + std::to_string(QuitSignals::signal());
                    break;
                }
                if (refundDue && PrefStore::GetInt(keys::ROUTE_COMP_OR_NOT_CHK) == 0) {
                    refundDue = false;
                    ++refunds;
                    nlohmann::json j;
                    j["refund"] = refundOf;
                    j["coinsBefore"] = coinsBefore;
                    j["coinsAfter"] = wallet();
                    out << j.dump() << std::endl;
                }
            }
            if (frame == frames) why = "out of time";
            if (why.empty()) why = run.why();
            completedNow = run.completed();
        }
        Ledger::setMidPurchaseHook(nullptr);
        completed = levelsDoneInSave();
        coins = wallet();
        owed = loan();
        engine.applicationQuit();
    }
    resetGameState();
    Device::reset();
    log::setSink(nullptr);

    nlohmann::json summary;
    summary["summary"] = true;
    summary["completed"] = completed;
    summary["completedNow"] = completedNow;
    summary["levels"] = kLevels;
    summary["coins"] = coins;
    summary["loan"] = owed;
    summary["refunds"] = refunds;
    summary["seconds"] = std::round(seconds);
    summary["errors"] = errors;
    if (!notice.empty()) summary["notice"] = notice;
    if (!why.empty()) summary["stuck"] = why;
    if (!firstError.empty()) summary["firstError"] = firstError;
    out << summary.dump() << std::endl;
    if (errors) err << errors << " errors during the campaign; the first: " << firstError << "\n";
    return completed == kLevels ? 0 : 1;
}

}  // namespace tsim
