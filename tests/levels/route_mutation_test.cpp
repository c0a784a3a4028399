// Damaged route files (seeded random edits of a good one) are read, checked and built without a
// crash or a hang: whatever is wrong becomes a reported problem.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "levels/LevelBuilder.h"
#include "levels/RouteReader.h"
#include "platform/content/JsonDocument.h"

namespace tsim::test {
namespace {

// Holds track, stations, a junction, a signal, a vehicle and scenery, so random edits can damage
// many different sections.
const char* kRoute = R"({ "level": 1, "turnPlan": "1R_Turn",
  "track": { "start": [0, 0], "heading": 0, "pieces": [ { "straight": 900 }, { "arc": 40, "radius": 350 }, { "straight": 400 } ] },
  "start": { "station": "A", "at": 40 },
  "stations": [ { "name": "B", "at": 400, "km": 9 }, { "name": "C", "at": 1300, "km": 7, "platform": "right" } ],
  "junctions": [ { "side": "right", "at": 900, "window": 200, "announce": 300 } ],
  "signals": [ { "at": 700, "warn": 250, "trainStart": 150, "release": 120, "otherTrain": { "crossing": 40, "coaches": 2 } } ],
  "speedSchedule": [ { "at": 0, "min": 0, "max": 60 } ],
  "horn": [ { "from": 600, "to": 650 } ], "rain": [ { "from": 1000, "to": 1200 } ], "wiper": [ { "from": 1050, "to": 1100 } ],
  "vehicles": [ { "kind": "boat", "trigger": 500, "points": [[500, 100], [700, 120]] } ],
  "scenery": { "seed": 3, "trees": 5, "houses": 1, "hills": 1 } })";

// Works on its own copy, so kRoute stays whole for the next round, and makes one to three edits.
std::string mutate(std::string text, std::mt19937& rng) {
    static const char* pieces[] = {"-1", "0", "1e30", "\"x\"", "null", "[]", "{}", "true", "99999", "-400"};
    const int edits = 1 + static_cast<int>(rng() % 3);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const size_t at = rng() % text.size();
        switch (rng() % 3) {
            // erase stops at the end of the text, so a cut that starts on the last character is
            // fine.
            case 0: text.erase(at, 1 + rng() % 6); break;                    // a cut
            case 1: text.insert(at, pieces[rng() % std::size(pieces)]); break;  // a stray value
            default: {  // a number replaced
                // Takes the first digit from the chosen place on and skips the edit if there is
                // none. One digit alone goes: "-400" put on the middle digit of 900 gives 9-4000,
                // which is no longer JSON.
                const size_t digit = text.find_first_of("0123456789", at);
                if (digit != std::string::npos) text.replace(digit, 1, pieces[rng() % std::size(pieces)]);
            }
        }
    }
    return text;
}

TEST(RouteMutation, DamagedFilesAreReportedNeverFatal) {
    // The fixed seed gives the same 300 texts on each run, so a failure can be repeated.
    std::mt19937 rng(20240611);
    int built = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string text = mutate(kRoute, rng);
        // Printed before the text is parsed, so after a crash or a hang the last text shown is the
        // one that caused it.
        if (getenv("TSIM_MUTATION_TRACE")) fprintf(stderr, "%d\n%s\n", i, text.c_str());
        ContentReport report;
        auto doc = JsonDocument::fromText("damaged.json", text, report);
        if (!doc) {
            EXPECT_FALSE(report.ok());
            continue;
        }
        auto route = RouteReader::read(*doc, report);
        // Once the text parses, the reader must return a route however bad the values are; the
        // builder then has to cope with it.
        ASSERT_TRUE(route);
        const nlohmann::json scene = LevelBuilder::build(*route, report, "damaged.json");
        EXPECT_TRUE(scene.contains("objects"));
        ++built;
    }
    // Without this floor the test could pass with the reader and builder hardly run.
    EXPECT_GT(built, 30) << "most damage should still parse as JSON";
}

}  // namespace
}  // namespace tsim::test
