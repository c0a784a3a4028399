#include "autopilot/DriveRunner.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/ProcessReset.h"
#include "autopilot/Autopilot.h"
#include "autopilot/HeadlessStep.h"
#include "autopilot/HumanDriver.h"
#include "driving/StopGuide.h"
#include "platform/ui/EventSystem.h"
#include "rules/Inventory.h"
#include "rules/Ledger.h"
#include "rules/TrainFigures.h"
#include "driving/GamePlayManager.h"
#include "driving/Station_Distance_Count.h"
#include "frontend/Loading_Script.h"
#include "levels/LevelBuilder.h"
#include "levels/LevelScenes.h"
#include "levels/RouteReader.h"
#include "movement/TrainScript.h"
#include "movement/TurnRules.h"
#include "platform/content/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/device/QuitSignals.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/MixingAudioBackend.h"
#include "platform/media/WavFile.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"
#include "state/ResetGameState.h"

namespace tsim {

namespace {


const IntKey kTutorialKeys[] = {keys::First_Tutorial,          keys::First_Tutorial_START_TIME, keys::First_Tutorial_TOUCH_SC,
                               keys::First_Tutorial_TURN_NOTIFY, keys::First_Tutorial_Signal_Notify, keys::First_Tutorial_BREAK,
                               keys::First_Tutorial_TURN,     keys::First_Tutorial_Signal,      keys::First_Tutorial_ACCU_BONUS,
                               keys::First_Tutorial_Rain_BONUS};

// A missing object and an object without a Text both give an empty string, so a drive that ends in
// another scene still yields a result.
std::string labelText(const char* name) {
    SceneObject* o = SceneObject::Find(name);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : "";
}

// The route's total km and bonus points, for the fuel price and the announced profit.
struct RouteFigures {
    float km = 0;
    int bonusPoints = 0;
};
// A route that cannot be read leaves both figures at zero and its report is dropped; run() notices
// the missing level later, when the scene fails to load.
RouteFigures routeFigures(int level) {
    ContentReport ignored;
    RouteFigures f;
    if (auto route = RouteReader::readFile(LevelScenes::routeFile(level), ignored)) {
        for (const RouteStation& st : route->stations) f.km += st.km;
        // Each horn entry and each wiper entry counts as one point, so 3 horns and 2 wipers give
        // 5.
        f.bonusPoints = static_cast<int>(route->horn.size() + route->wiper.size());
    }
    return f;
}

}  // namespace

void DriveRunner::seedStore(int level, int train, bool freshPlayer) {
    PrefStore::SetInt(keys::FIRST_TIME_INVENTORY, 100);
    for (int n = rules::kFirstTrain; n <= rules::kLastTrain; ++n) {
        const rules::TrainFigures& t = rules::firstRunTrain(n);
        PrefStore::SetInt(keys::trainBuy(n), n == 1 || n == train ? 1 : 0);
        PrefStore::SetInt(keys::trainSpeed(n), t.speed);
        PrefStore::SetInt(keys::trainBrake(n), t.brake);
        PrefStore::SetInt(keys::trainControl(n), t.control);
        PrefStore::SetInt(keys::trainCoach(n), t.coaches);
        PrefStore::SetInt(keys::trainCoachMax(n), rules::kMaxCoaches);
    }
    PrefStore::SetInt(keys::UnlockedLevel, level);
    PrefStore::SetInt(keys::CURRENT_SELECTED_LEVEL, level);
    PrefStore::SetInt(keys::TRAIN_REPAIR, 1);
    for (const IntKey& key : kTutorialKeys) PrefStore::SetInt(key, freshPlayer ? 0 : 100);

    // The play button: fuel priced per coach and km, paid from the wallet; the drive's figures
    // (rules/Inventory.h), here with the route's exact km rather than the menu's whole ones.
    const RouteFigures route = routeFigures(level);
    const int coaches = rules::firstRunTrain(train).coaches;
    const rules::TripFigures trip = rules::tripFigures(coaches, route.km, route.bonusPoints);
    Ledger::apply(Ledger::settingWallet(LedgerKind::FirstRun, rules::kFirstRunWallet, {{keys::TOTAL_SPIN, 3}}));
    Ledger::apply({LedgerKind::Fuel, -static_cast<long long>(trip.fuelPrice), {}});
    PrefStore::SetInt(keys::ROUTE_COMP_OR_NOT_CHK, 1);
    PrefStore::SetInt(keys::TRAIN_WASH, 0);
    PrefStore::SetInt(keys::LAST_FUEL_VALUE, trip.fuelPrice);
    PrefStore::SetInt(keys::SELECTED_TRAIN, train);
    PrefStore::SetInt(keys::M_Coachs, trip.coaches);
    PrefStore::SetInt(keys::M_Pasengers, trip.passengers);
    PrefStore::SetInt(keys::M_TicketRate, trip.ticketRate);
    PrefStore::SetInt(keys::M_EarnProfit, trip.earnProfit);
}

constexpr long kViewPressFrame = 7 * 60;

DriveResult DriveRunner::run(const DriveOptions& options) {
    const auto wallStart = std::chrono::steady_clock::now();
    DriveResult result;
    setContentDirectory(options.contentDir);

    // A drive in a fresh process's state; a resumed one keeps the store as the last run left it.
    resetProcess({.keepStore = options.resume});
    int errors = 0;
    std::string firstError;
    log::setSink([&](log::Level level, const std::string& message) {
        if (level != log::Level::Error) return;
        if (errors++ == 0) firstError = message;
    });

    {
        Engine engine;
        MixingAudioBackend* recorder = nullptr;
        if (!options.recordAudio.empty()) {
            auto mixer = std::make_unique<MixingAudioBackend>();
            recorder = mixer.get();
            AudioSystem::of(engine).setBackend(std::move(mixer));
        }
        PrefStore::attach(engine);
        const int train = options.train > 0 ? std::min(options.train, rules::kLastTrain) : rules::trainOfLevel(options.level);
        if (!options.resume) seedStore(options.level, train, options.freshPlayer);
        const int walletAfterFuel = PrefStore::GetInt(keys::TOTAL_XP);
        GameManager::levelNo = options.level;
        Loading_Script::resetDriveBeforeLevel();

        LevelScenes::registerAll(engine.scenes());
        // The menus a drive leads to (the loading screen of a retry, the home scene).
        registerSceneFolder(engine.scenes());
        const std::string scene = LevelBuilder::sceneName(options.level);
        StopGuide::setHidden(options.hideStopGuidance);
        const bool human = options.autopilot && options.mode == AutopilotMode::Human;
        // The human driver reads the screen a phone of 1280×720 shows.
        if (human) EventSystem::of(engine).setScreenSize({1280, 720});
        if (!engine.scenes().loadNow(scene)) {
            result.outcome = "error";
            if (firstError.empty()) firstError = "there is no route file for level " + std::to_string(options.level);
        } else {
            Autopilot pilot(engine, options.mode, options.controls);
            HumanDriver person(engine, options.seed);
            std::optional<ScenarioRunner> script;
            if (options.script) script.emplace(*options.script, options.autopilot);
            const long frames = static_cast<long>(options.maxSeconds / kHeadlessStep);
            long frame = 0, framesRun = 0;
            for (; frame < frames; ++frame) {
                // A script first looks after the first frame, once every behaviour has started.
                if (script && frame > 0) {
                    script->beforeFrame({static_cast<double>(frame) * kHeadlessStep, errors});
                    if (script->failed() || (options.scriptEndsDrive && script->done())) break;
                }
                // The view button works once the boarding at the first station is over.
                if (frame == kViewPressFrame)
                    for (int k = 0; k < options.view; ++k) ui::press("CameraBtn");
                if (human) person.beforeFrame(static_cast<double>(frame) * kHeadlessStep);
                else if (script ? script->autopilotOn() : options.autopilot) pilot.beforeFrame(kHeadlessStep);
                if (options.beforeEachFrame) options.beforeEachFrame(engine);
                engine.frame(kHeadlessStep);
                ++framesRun;
                if (options.afterEachFrame) options.afterEachFrame(engine);
                result.outcome = SceneObject::Find("CompletionPopup") ? "completed"
                                 : SceneObject::Find("FailurePopup")  ? "failed"
                                                                      : "unfinished";
                if (result.outcome != "unfinished" && !options.scriptEndsDrive) break;
                // Ctrl-C or SIGTERM: the frame in progress has finished; quit as the window does.
                if (QuitSignals::requested()) break;
            }
            if (QuitSignals::requested()) engine.applicationQuit();
            if (script) {
                const bool outOfTime = frame == frames;
                script->afterDrive({static_cast<double>(framesRun) * kHeadlessStep, errors},
                                   outOfTime ? "the time limit of " + NumberFormat::general(static_cast<float>(options.maxSeconds)) + " s"
                                             : result.outcome);
                result.script = script->report();
            }
            result.simSeconds = static_cast<double>(framesRun) * kHeadlessStep;
            result.failReason = GameManager::failReason;
            result.clock = labelText("TimerLbl");
            result.km = Station_Distance_Count::Current_Dist_KM;
            result.clockSeconds = GamePlayManager::Total_Time;
            result.accuracy = GameManager::accuracy;
            result.coinsEarned = PrefStore::GetInt(keys::TOTAL_XP) - walletAfterFuel;
            result.hornEarned = GameManager::Lvl_Horn_Earn;
            result.wiperEarned = GameManager::Lvl_Wiper_Earn;
            result.stationsReached = (human ? person.stopsMade() : pilot.stopsMade()) + (result.outcome == "completed" ? 1 : 0);
            result.horns = pilot.hornPresses();
            // Turns taken by any means (the buttons or an automatic trigger), as the flags hold them.
            result.turns = std::popcount(static_cast<unsigned>(TurnRules::currentFlags()));
            result.mistakeMade = pilot.mistakeMade();
        }
        if (recorder && !WavFile::write(options.recordAudio, WavData{2, recorder->sampleRate(), recorder->recording()}, result.recordProblem))
            result.outcome = "error";
    }
    StopGuide::setHidden(false);
    resetGameState();
    log::setSink(nullptr);
    result.errors = errors;
    result.firstError = firstError;
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

int DriveRunner::command(const DriveOptions& options, std::ostream& out, std::ostream& err) {
    const DriveResult result = run(options);
    out << result.toJson(options) << std::endl;
    if (!result.recordProblem.empty()) err << "--record-audio: " << result.recordProblem << "\n";
    if (result.errors) err << result.errors << " errors during the drive; the first: " << result.firstError << "\n";
    if (result.script && result.script->failure) err << result.script->failure->str() << "\n";
    return exitCode(options, result);
}

int DriveRunner::exitCode(const DriveOptions& options, const DriveResult& result) {
    if (result.outcome == "error") return 1;
    if (result.script && !result.script->passed) return 1;
    if (!options.autopilot && options.expect.empty()) return 0;  // just run it
    const std::string expected = options.expect.empty() ? expectedOutcome(options.mode) : options.expect;
    if (result.outcome != expected) return 1;
    if (options.autopilot && options.mode != AutopilotMode::Drive && options.mode != AutopilotMode::Human && !result.mistakeMade) return 1;
    return 0;
}

std::string DriveResult::toJson(const DriveOptions& options) const {
    nlohmann::json j;
    j["level"] = options.level;
    j["autopilot"] = options.autopilot ? autopilotModeName(options.mode) : "off";
    j["outcome"] = outcome;
    j["failReason"] = failReason;
    j["clock"] = clock;
    j["accuracy"] = accuracy;
    j["stationsReached"] = stationsReached;
    j["clockSeconds"] = clockSeconds;
    // Widened to double before rounding to one decimal, so 12.34 is written as 12.3 without stray
    // float digits.
    j["km"] = std::round(static_cast<double>(km) * 10) / 10;
    j["coinsEarned"] = coinsEarned;
    j["hornEarned"] = hornEarned;
    j["wiperEarned"] = wiperEarned;
    j["horns"] = horns;
    j["turns"] = turns;
    j["simSeconds"] = std::round(simSeconds * 100) / 100;
    j["wallSeconds"] = std::round(wallSeconds * 1000) / 1000;
    j["errors"] = errors;
    // This key and the script keys appear only when there is something to tell, so readers of the
    // JSON must treat them as optional.
    if (!firstError.empty()) j["firstError"] = firstError;
    if (script) {
        j["script"] = script->passed ? "passed" : "failed";
        j["scriptChecks"] = script->checks.size();
        if (script->failure) j["scriptFailure"] = script->failure->str();
    }
    return j.dump();
}

}  // namespace tsim
