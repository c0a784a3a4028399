/*
 * Runs one scenario file and reports on it. The parsed scenario goes either to the home run or,
 * translated into DriveOptions, to DriveRunner; both paths end in the same report function, which
 * prints the checks and picks the exit status.
 */
#include "autopilot/ScenarioCommand.h"

#include <cmath>
#include <ostream>

#include "autopilot/DriveRunner.h"
#include "autopilot/ScenarioHomeRun.h"
#include "autopilot/ScenarioParser.h"
#include "platform/text/NumberFormat.h"

namespace tsim {

namespace {

// Prints the checks that held and the result line; the exit status of `train-sim scenario`.
int report(const std::string& file, const ScenarioReport& report, int errors, const std::string& firstError,
           const std::string& where, std::ostream& out, std::ostream& err) {
    for (const std::string& check : report.checks) out << "ok    " << check << "\n";
    // Logged errors are shown for information and do not fail the scenario; only the report's
    // passed flag does.
    if (errors) err << errors << " errors during the run; the first: " << firstError << "\n";
    if (!report.passed) {
        // A script can fail without a failing step to name, and then the file alone is blamed.
        err << "FAIL  " << (report.failure ? report.failure->str() : file + ": did not finish") << "\n";
        out << file << ": failed";
        if (report.failure) out << " at line " << report.failure->line;
        out << ", after " << report.checks.size() << " checks held " << where << "\n";
        return 1;
    }
    out << file << ": passed, " << report.checks.size() << " checks " << where << "\n";
    return 0;
}

std::string simulated(double seconds) {
    // Rounded to hundredths first, so 12.3456 prints as 12.35.
    return NumberFormat::general(static_cast<float>(std::round(seconds * 100) / 100)) + " s simulated";
}

int runAtHome(const Scenario& scenario, const std::string& contentDir, std::ostream& out, std::ostream& err) {
    const HomeRunResult result = ScenarioHomeRun::run(scenario, contentDir);
    return report(scenario.file, result.report, result.errors, result.firstError,
                  "(from home, ended in " + result.scene + ", " + simulated(result.simSeconds) + ")", out, err);
}

}  // namespace

int ScenarioCommand::run(const std::string& file, const std::string& contentDir, std::ostream& out, std::ostream& err) {
    std::vector<ScenarioError> errors;
    auto scenario = ScenarioParser::parseFile(file, errors);
    if (!scenario) {
        for (const ScenarioError& e : errors) err << e.str() << "\n";
        return 2;
    }

    if (scenario->atHome) return runAtHome(*scenario, contentDir, out, err);

    DriveOptions drive;
    drive.level = scenario->level;
    drive.train = scenario->train;
    drive.freshPlayer = scenario->freshPlayer;
    drive.autopilot = scenario->autopilot.has_value();
    drive.mode = scenario->autopilot.value_or(AutopilotMode::Drive);
    drive.contentDir = contentDir;
    drive.scriptEndsDrive = true;
    // The scenario is moved from here, so its settings are copied into the options above, and
    // later messages use the file argument and the options instead.
    drive.script = std::make_shared<const Scenario>(std::move(*scenario));
    const DriveResult result = DriveRunner::run(drive);

    if (result.outcome == "error") {
        err << file << ": level " << drive.level << " could not be driven: " << result.firstError << "\n";
        return 1;
    }
    const std::string where = "(level " + std::to_string(drive.level) + ", outcome " + result.outcome + ", " +
                              simulated(result.simSeconds) + ")";
    // The report can be dereferenced because DriveRunner fills it for each scripted drive except
    // one with the "error" outcome, which returned above.
    return report(file, *result.script, result.errors, result.firstError, where, out, err);
}

}  // namespace tsim
