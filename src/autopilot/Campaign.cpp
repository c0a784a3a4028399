#include "autopilot/Campaign.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/GameStartup.h"
#include "app/StartClock.h"
#include "autopilot/CampaignClaims.h"
#include "autopilot/HeadlessStep.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/store/PrefStore.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

namespace {

constexpr double kStep = kHeadlessStep;
constexpr double kMaxSeconds = 12 * 1800;

}  // namespace

int Campaign::run(const CampaignOptions& options, std::ostream& out, std::ostream& err) {
    Device::reset();
    if (!startClockAt(options.clock)) {
        err << "campaign: the clock \"" << options.clock << "\" is not a date and time (YYYY-MM-DD HH:MM[:SS])\n";
        return 2;
    }
    Device::install(std::make_unique<RecordingLinks>());
    int errors = 0;
    std::string firstError;
    log::setSink([&](log::Level level, const std::string& message) {
        if (level != log::Level::Error) return;
        if (errors++ == 0) firstError = message;
    });
    resetGameState();
    int completed = 0;
    std::string why;
    double seconds = 0;
    int coins = 0, owed = 0;
    CampaignClaims claimed;
    {
        Engine engine;
        StartupOptions startup;
        startup.contentDir = options.contentDir;
        startup.memoryStore = true;
        GameStartup start(engine, startup);
        engine.scenes().loadNow("HomeScene");
        CampaignPlayer run(engine, options, out);
        const long frames = static_cast<long>(kMaxSeconds / kStep);
        long frame = 1;
        engine.frame(kStep);
        for (; frame < frames; ++frame) {
            seconds = static_cast<double>(frame) * kStep;
            if (!run.beforeFrame(seconds)) break;
            if (run.stuckFor(options.stuckSeconds)) {
                why = run.stuckReport(options.stuckSeconds);
                break;
            }
            run.driveFrame(kStep);
            engine.frame(kStep);
        }
        if (frame == frames) why = "out of time";
        if (why.empty()) why = run.why();
        completed = run.completed();
        claimed = run.claimed();
        coins = PrefStore::GetInt(keys::TOTAL_XP);
        owed = PrefStore::GetInt(keys::Total_Borrow_Money);
        engine.applicationQuit();
    }
    resetGameState();
    Device::reset();
    log::setSink(nullptr);

    nlohmann::json summary;
    summary["summary"] = true;
    summary["completed"] = completed;
    summary["levels"] = kLevels;
    summary["coins"] = coins;
    summary["loan"] = owed;
    summary["seconds"] = std::round(seconds);
    summary["errors"] = errors;
    summary["claimed"] = claimed.toJson();
    if (const auto untaken = claimed.untaken(); !untaken.empty()) summary["unclaimed"] = untaken;
    if (!why.empty()) summary["stuck"] = why;
    if (!firstError.empty()) summary["firstError"] = firstError;
    out << summary.dump() << std::endl;
    if (errors) err << errors << " errors during the campaign; the first: " << firstError << "\n";
    return completed == kLevels ? 0 : 1;
}

}  // namespace tsim
