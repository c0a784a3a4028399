#include "autopilot/ScenarioCommand.h"

#include <cmath>
#include <ostream>

#include "autopilot/DriveRunner.h"
#include "autopilot/ScenarioParser.h"
#include "platform/text/NumberFormat.h"

namespace tsim {

int ScenarioCommand::run(const std::string& file, const std::string& contentDir, std::ostream& out, std::ostream& err) {
    std::vector<ScenarioError> errors;
    auto scenario = ScenarioParser::parseFile(file, errors);
    if (!scenario) {
        for (const ScenarioError& e : errors) err << e.str() << "\n";
        return 2;
    }

    DriveOptions drive;
    drive.level = scenario->level;
    drive.train = scenario->train;
    drive.freshPlayer = scenario->freshPlayer;
    drive.autopilot = scenario->autopilot.has_value();
    drive.mode = scenario->autopilot.value_or(AutopilotMode::Drive);
    drive.contentDir = contentDir;
    drive.scriptEndsDrive = true;
    drive.script = std::make_shared<const Scenario>(std::move(*scenario));
    const DriveResult result = DriveRunner::run(drive);

    if (result.outcome == "error") {
        err << file << ": level " << drive.level << " could not be driven: " << result.firstError << "\n";
        return 1;
    }
    const ScenarioReport& report = *result.script;
    for (const std::string& check : report.checks) out << "ok    " << check << "\n";
    if (result.errors) err << result.errors << " errors during the drive; the first: " << result.firstError << "\n";
    const std::string where = "(level " + std::to_string(drive.level) + ", outcome " + result.outcome + ", " +
                              NumberFormat::general(static_cast<float>(std::round(result.simSeconds * 100) / 100)) + " s simulated)";
    if (!report.passed) {
        err << "FAIL  " << (report.failure ? report.failure->str() : file + ": did not finish") << "\n";
        out << file << ": failed";
        if (report.failure) out << " at line " << report.failure->line;
        out << ", after " << report.checks.size() << " checks held " << where << "\n";
        return 1;
    }
    out << file << ": passed, " << report.checks.size() << " checks " << where << "\n";
    return 0;
}

}  // namespace tsim
