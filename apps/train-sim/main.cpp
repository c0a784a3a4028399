// train-sim: the game headless, for tests, tools and benchmarks.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/GameStartup.h"
#include "app/PrefsTool.h"
#include "app/StartClock.h"
#include "autopilot/Campaign.h"
#include "autopilot/DriveRunner.h"
#include "autopilot/ScenarioCommand.h"
#include "autopilot/ScenarioParser.h"
#include "levels/RouteValidator.h"
#include "platform/content/ContentValidator.h"
#include "platform/device/Device.h"
#include "platform/device/QuitSignals.h"
#include "platform/store/PrefStore.h"

using namespace tsim;

int main(int argc, char** argv) {
    CLI::App app{"train-sim: the train-driving game without a window, at a fixed time step"};
    app.require_subcommand(0, 1);
    StartupOptions options;
    app.add_option("--content", options.contentDir, "the content folder")->capture_default_str();
    app.add_option("--clock", options.clock, "start the local date and time at this moment: \"YYYY-MM-DD HH:MM[:SS]\"");
    app.add_option("--data-dir", options.dataDir, "where the saved data lives (default: the platform's data folder)");
    app.add_option_function<std::uint64_t>(
        "--seed", [&options](const std::uint64_t& seed) { options.seed = seed; }, "seed of the random numbers, for runs that must repeat");

    auto* validate = app.add_subcommand("validate", "load every scene and prefab file and list each problem");
    validate->add_option("--content", options.contentDir, "the content folder (holding scenes/ and prefabs/)");

    std::string prefsAction, prefsKey, prefsType, prefsValue;
    auto* prefs = app.add_subcommand("prefs", "read or change the saved data: dump, get KEY, set KEY int|float|string VALUE");
    prefs->add_option("action", prefsAction)->required()->check(CLI::IsMember({"dump", "get", "set"}));
    prefs->add_option("key", prefsKey);
    prefs->add_option("type", prefsType);
    prefs->add_option("value", prefsValue);
    // A value such as -inf or -5e3 looks like an option to the parser: what it leaves over is the value.
    prefs->allow_extras();

    DriveOptions drive;
    std::string pilot;
    auto* driveCommand = app.add_subcommand("drive", "drive one level headless and print its outcome as one JSON line");
    driveCommand->add_option("--level", drive.level, "the level, 0 to 11")->required()->check(CLI::Range(0, 11));
    driveCommand->add_option("--autopilot", pilot, "let the bot drive: drive (default), pass-station, run-red, miss-turn, crash, human")
        ->expected(0, 1)->default_str("drive");
    driveCommand->add_option("--expect", drive.expect, "the outcome that counts as success")->check(CLI::IsMember({"completed", "failed"}));
    driveCommand->add_option("--seconds", drive.maxSeconds, "simulated seconds before giving up")->capture_default_str();
    driveCommand->add_option("--train", drive.train, "drive with train 1 to 4 instead of the level's")->check(CLI::Range(1, 4));
    driveCommand->add_option("--view", drive.view, "press the view button this many times as the level starts (1: the cab)")
        ->check(CLI::Range(0, 8));
    driveCommand->add_option("--record-audio", drive.recordAudio, "render the run's sound mix to this wave file (offline, as fast as the run)");
    driveCommand->add_flag("--fresh-player", drive.freshPlayer, "a first drive: the hints and the welcome panel show");
    driveCommand->add_flag("--hide-stop-guidance", drive.hideStopGuidance,
                           "hide the next-stop panel, the stop boards and the zones' ground marks (to see a driver without them)");
    std::string driveScript;
    driveCommand->add_option("--script", driveScript, "timed actions and checks to play during the drive (content/scenarios/README.md)");

    auto* check = app.add_subcommand("check", "read the saved data without changing it and list every broken rule; "
                                              "last, one JSON line of the figures");

    CampaignOptions campaign;
    auto* campaignCommand = app.add_subcommand("campaign", "play the whole game through the home scene's buttons, from a fresh install "
                                                           "or, with --data-dir, from where the saved data left off; a JSON line "
                                                           "per level and a summary");
    campaignCommand->add_option("--retries", campaign.retries, "further tries of a failed level")->capture_default_str();
    std::string campaignPilot;
    campaignCommand->add_option("--autopilot", campaignPilot, "who drives: drive (the bot, default) or human (from the screen only)")
        ->check(CLI::IsMember({"drive", "human"}));
    std::string killAt;
    // The kill test's moment to die (drive:N, menus:N, purchase:N); left out of the help.
    campaignCommand->add_option("--kill-at", killAt)->group("");
    std::string scenarioFile;
    auto* scenarioCommand = app.add_subcommand("scenario", "drive the level a scenario file names and play its actions and checks");
    scenarioCommand->add_option("file", scenarioFile, "the scenario file")->required();

    CLI11_PARSE(app, argc, argv);
    QuitSignals::install();  // Ctrl-C or SIGTERM ends a drive after its frame, saving as a quit does

    // Checking content needs no saved data and runs no behaviour.
    if (*validate) {
        const int content = ContentValidator(options.contentDir).run(std::cout, std::cerr);
        const int routes = RouteValidator(options.contentDir).run(std::cout, std::cerr);
        return content != 0 || routes != 0 ? 1 : 0;
    }
    if (!options.clock.empty() && !startClockAt(options.clock))
        return std::fprintf(stderr, "--clock \"%s\" is not a date and time (YYYY-MM-DD HH:MM[:SS])\n", options.clock.c_str()), 2;
    if (*driveCommand) {
        drive.contentDir = options.contentDir;
        if (options.seed) drive.seed = static_cast<unsigned>(*options.seed);
        drive.autopilot = driveCommand->count("--autopilot") > 0;
        if (drive.autopilot) {
            const auto mode = parseAutopilotMode(pilot);
            if (!mode) return std::fprintf(stderr, "unknown autopilot mode \"%s\"\n", pilot.c_str()), 2;
            drive.mode = *mode;
        }
        if (!driveScript.empty()) {
            std::vector<ScenarioError> errors;
            auto script = ScenarioParser::parseFile(driveScript, errors);
            if (!script) {
                for (const ScenarioError& e : errors) std::cerr << e.str() << "\n";
                return 2;
            }
            // The drive's own flags set it up; the script gives only its steps.
            if (script->level != drive.level)
                std::cerr << driveScript << ": the script names level " << script->level << "; driving level " << drive.level
                          << " as --level says\n";
            drive.script = std::make_shared<const Scenario>(std::move(*script));
        }
        const int status = DriveRunner::command(drive, std::cout, std::cerr);
        return QuitSignals::requested() ? QuitSignals::exitStatus() : status;
    }
    if (*scenarioCommand) {
        const int status = ScenarioCommand::run(scenarioFile, options.contentDir, std::cout, std::cerr);
        return QuitSignals::requested() ? QuitSignals::exitStatus() : status;
    }
    if (*campaignCommand) {
        campaign.contentDir = options.contentDir;
        campaign.human = campaignPilot == "human";
        if (!options.clock.empty()) campaign.clock = options.clock;
        campaign.dataDir = options.dataDir;  // none: a throw-away store in memory
        campaign.seed = options.seed;
        if (!killAt.empty()) {
            campaign.killAt = KillPoint::parse(killAt);
            if (!campaign.killAt) return std::fprintf(stderr, "--kill-at \"%s\" is not drive:N, menus:N or purchase:N\n", killAt.c_str()), 2;
        }
        const int status = Campaign::run(campaign, std::cout, std::cerr);
        return QuitSignals::requested() ? QuitSignals::exitStatus() : status;
    }

    // The check opens no store: it reads the file as it is and writes nothing back.
    if (*check) {
        std::string path = options.dataDir.empty() ? "" : options.dataDir + "/prefs.sqlite";
        if (path.empty()) {
            Device::loadSettings(options.contentDir + "/settings.json");
            path = PrefStore::defaultFilePath(Device::appInfo().identifier);
        }
        return runStoreCheck(path, std::cout, std::cerr);
    }

    // The tool works on saved data that exists: a folder that is not there is a mistake, not an
    // empty store, and nothing is created for it.
    if (*prefs && !options.dataDir.empty() && !std::filesystem::is_directory(options.dataDir)) {
        std::fprintf(stderr, "prefs: there is no data folder %s\n", options.dataDir.c_str());
        return 1;
    }
    Engine engine;
    GameStartup startup(engine, options);
    if (*prefs) {
        const std::vector<std::string> extra = prefs->remaining();
        if (extra.size() > 1 || (!extra.empty() && !prefsValue.empty()))
            return std::fprintf(stderr, "prefs: one value is expected, not \"%s\"\n", extra.back().c_str()), 2;
        if (!extra.empty()) prefsValue = extra.front();
        return runPrefsTool(prefsAction, prefsKey, prefsType, prefsValue);
    }

    std::puts(app.help().c_str());
    return 0;
}
