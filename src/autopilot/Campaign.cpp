#include "autopilot/Campaign.h"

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
#include "app/ProcessReset.h"
#include "app/StartClock.h"
#include "autopilot/CampaignClaims.h"
#include "autopilot/HeadlessStep.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/device/QuitSignals.h"
#include "platform/device/Toast.h"
#include "platform/store/PrefStore.h"
#include "rules/Ledger.h"
#include "state/PrefKeys.h"

namespace tsim {

namespace {

constexpr double kStep = kHeadlessStep;
constexpr double kMaxSeconds = 36 * 1800;  // the twelve levels, and the drives on for the ranks


}  // namespace

// "drive:250" gives {Drive, 250}; an unknown prefix or a malformed count gives none.
std::optional<KillPoint> KillPoint::parse(const std::string& text) {
    static const std::pair<const char*, Where> kinds[] = {{"drive:", Where::Drive}, {"menus:", Where::Menus}, {"purchase:", Where::Purchase}};
    for (const auto& [prefix, where] : kinds) {
        const std::string p = prefix;
        if (text.rfind(p, 0) != 0) continue;
        const std::string digits = text.substr(p.size());
        // Digits only, because stol would also take a sign, leading spaces or trailing text. At
        // most nine of them, so the largest value, 999999999, fits even a 32-bit long and stol
        // cannot throw.
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        const long n = std::stol(digits);
        // The counters are raised before they are compared, so the first event is 1 and a count of
        // 0 would never match.
        if (n < 1) return std::nullopt;
        return KillPoint{where, n};
    }
    return std::nullopt;
}

int Campaign::levelsDoneInSave() {
    if (PrefStore::HasKey(keys::LVL_COMPLETE) && PrefStore::GetInt(keys::LVL_COMPLETE) >= kLevels - 1) return kLevels;
    // Clamped one below kLevels, so the selected level alone never reports a finished campaign;
    // only LVL_COMPLETE above can.
    return std::clamp(PrefStore::GetInt(keys::CURRENT_SELECTED_LEVEL), 0, kLevels - 1);
}

namespace {

[[noreturn]] void dieNow(std::ostream& out) {
    // SIGKILL runs no destructors and flushes no buffers, so lines already written would be lost
    // without this.
    out.flush();
    std::raise(SIGKILL);
    std::abort();  // not reached: SIGKILL cannot be caught
}

// What the saved data holds before the first frame: where the campaign takes up.
nlohmann::json resumeLine(const std::string& notice) {
    nlohmann::json j;
    j["resume"] = true;
    j["completed"] = Campaign::levelsDoneInSave();
    j["coins"] = Ledger::wallet();
    j["loan"] = Ledger::loan();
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
    // A game started over, as a fresh process would start it.
    resetProcess();
    int errors = 0;
    std::string firstError;
    log::setSink([&](log::Level level, const std::string& message) {
        if (level != log::Level::Error) return;
        if (errors++ == 0) firstError = message;
    });
    if (!startClockAt(options.clock)) {
        err << "campaign: the clock \"" << options.clock << "\" is not a date and time (YYYY-MM-DD HH:MM[:SS])\n";
        log::setSink(nullptr);
        return 2;
    }
    Device::install(std::make_unique<RecordingLinks>());
    int completedNow = 0, completed = 0, refunds = 0;
    CampaignClaims claimed;
    std::vector<InterstitialMet> interstitials;
    int pauses = 0;
    std::string why, notice;
    double seconds = 0;
    int coins = 0, owed = 0, saveFailures = 0;
    bool ranksPaid = false;
    size_t unsaved = 0;
    std::vector<std::string> savingNotices;
    {
        Engine engine;
        StartupOptions startup;
        startup.contentDir = options.contentDir;
        startup.dataDir = options.dataDir;
        startup.memoryStore = options.dataDir.empty();
        startup.seed = options.seed;
        GameStartup start(engine, startup);
        notice = start.notice();
        // What the window would show when saving stops or resumes, for the summary.
        PrefStore::setSavingListener([&savingNotices](bool, const std::string& text) {
            Device::toast().show(text, Toast::kLongSeconds);
            savingNotices.push_back(text);
        });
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

        // The levels, then the drives on for the ranks still unpaid (a campaign stopped during those
        // takes up there too).
        if (levelsDoneInSave() < kLevels || CampaignPlayer::ranksLeft()) {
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
                    why = run.stuckReport(options.stuckSeconds);
                    break;
                }
                run.driveFrame(kStep);
                const int coinsBefore = Ledger::wallet();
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
                    j["coinsAfter"] = Ledger::wallet();
                    out << j.dump() << std::endl;
                }
            }
            if (frame == frames) why = "out of time";
            if (why.empty()) why = run.why();
            completedNow = run.completed();
            claimed = run.claimed();
            interstitials = run.interstitials();
            pauses = run.pauses();
        }
        Ledger::setMidPurchaseHook(nullptr);
        completed = levelsDoneInSave();
        ranksPaid = !CampaignPlayer::ranksLeft();
        coins = Ledger::wallet();
        owed = Ledger::loan();
        engine.applicationQuit();
        saveFailures = PrefStore::failedCommits();
        unsaved = PrefStore::pendingChanges();
        PrefStore::setSavingListener(nullptr);
    }
    // The store stays for whoever reads the save afterwards (the kill tests reopen it).
    resetProcess({.keepStore = true});

    nlohmann::json summary;
    summary["summary"] = true;
    summary["completed"] = completed;
    summary["everyRankPaid"] = ranksPaid;
    summary["completedNow"] = completedNow;
    summary["levels"] = kLevels;
    summary["coins"] = coins;
    summary["loan"] = owed;
    summary["refunds"] = refunds;
    summary["seconds"] = std::round(seconds);
    summary["errors"] = errors;
    summary["saveFailures"] = saveFailures;
    summary["unsaved"] = unsaved;
    if (!savingNotices.empty()) summary["savingNotices"] = savingNotices;
    summary["claimed"] = claimed.toJson();
    // How kind the ads were: every interstitial met, when and where, and the pauses made.
    summary["interstitials"] = interstitials.size();
    summary["interstitialsMet"] = nlohmann::json::array();
    for (const InterstitialMet& m : interstitials)
        summary["interstitialsMet"].push_back({{"at", m.at}, {"afterDrives", m.drive}, {"where", m.where}});
    summary["pauses"] = pauses;
    if (const auto untaken = claimed.untaken(); !untaken.empty()) summary["unclaimed"] = untaken;
    if (!notice.empty()) summary["notice"] = notice;
    if (!why.empty()) summary["stuck"] = why;
    if (!firstError.empty()) summary["firstError"] = firstError;
    out << summary.dump() << std::endl;
    if (errors) err << errors << " errors during the campaign; the first: " << firstError << "\n";
    // Levels played in memory are no success when the saved data did not keep them.
    if (saveFailures || unsaved || (!options.dataDir.empty() && !notice.empty())) {
        err << "campaign: the saved data could not be " << (saveFailures || unsaved ? "written" : "read whole") << " (" << saveFailures
            << " failed commits, " << unsaved << " changes unsaved at the end)\n";
        return 3;
    }
    return completed == kLevels ? 0 : 1;
}

}  // namespace tsim
