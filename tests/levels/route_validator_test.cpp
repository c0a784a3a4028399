// `train-sim validate` for the levels: the game's own routes pass; a broken one is listed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "levels/RouteValidator.h"

namespace tsim::test {
namespace {

namespace fs = std::filesystem;

TEST(RouteValidator, TheGamesRoutesBuildLevelsThatCanBeDriven) {
    std::ostringstream out, err;
    RouteValidator validator(std::string(TSIM_SOURCE_DIR) + "/content");
    EXPECT_EQ(validator.run(out, err), 0) << err.str();
    EXPECT_NE(out.str().find("routes OK: 12 levels"), std::string::npos) << out.str();
}

TEST(RouteValidator, ListsTheProblemsOfABrokenRouteAndFails) {
    const fs::path dir = fs::temp_directory_path() / ("tsim_routes_" + std::to_string(getpid()));
    fs::create_directories(dir / "routes");
    fs::copy(fs::path(TSIM_SOURCE_DIR) / "content/prefabs", dir / "prefabs", fs::copy_options::recursive);
    fs::copy(fs::path(TSIM_SOURCE_DIR) / "content/routes/media.json", dir / "routes/media.json");
    std::ifstream in(fs::path(TSIM_SOURCE_DIR) / "content/routes/level0.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string route = text.str();
    // Level 0's file, saying it is level 5 and taking its junction with the wrong button.
    route.replace(route.find("\"level\": 0"), 10, "\"level\": 5");
    route.replace(route.find("\"side\": \"right\""), 15, "\"side\": \"left\"");
    std::ofstream(dir / "routes/level0.json") << route;

    std::ostringstream out, err;
    EXPECT_EQ(RouteValidator(dir.string()).run(out, err), 1);
    EXPECT_NE(err.str().find(": level: the file of level 0 says level 5"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("junctions[0].side"), std::string::npos) << err.str();
    // A meaning error names the field's line and column too, not only its path.
    const std::string listed = err.str();
    const size_t side = listed.find(": junctions[0].side");
    ASSERT_NE(side, std::string::npos) << listed;
    const size_t lineStart = listed.rfind('\n', side) + 1;
    const std::string place = listed.substr(lineStart, side - lineStart);  // "…/level0.json:LINE:COLUMN"
    const size_t json = place.find("level0.json:");
    ASSERT_NE(json, std::string::npos) << place;
    EXPECT_NE(place.find_first_of("0123456789", json), std::string::npos) << "no line:column in " << place;
    fs::remove_all(dir);
}

TEST(RouteValidator, ABrokenHomeBackdropIsListedAndFails) {
    const fs::path dir = fs::temp_directory_path() / ("tsim_routes_backdrop_" + std::to_string(getpid()));
    fs::create_directories(dir / "backdrops");
    fs::copy(fs::path(TSIM_SOURCE_DIR) / "content/prefabs", dir / "prefabs", fs::copy_options::recursive);
    fs::copy(fs::path(TSIM_SOURCE_DIR) / "content/routes", dir / "routes", fs::copy_options::recursive);
    std::ofstream(dir / "backdrops/home.json")
        << R"({ "level": 0, "turnPlan": "", "track": { "start": [0, 0], "heading": 0, "pieces": [ { "straight": -5 } ] },
               "start": { "station": "Home", "at": 10 } })";

    std::ostringstream out, err;
    EXPECT_EQ(RouteValidator(dir.string()).run(out, err), 1);
    EXPECT_NE(err.str().find("backdrops/home.json:"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("a straight piece needs a length above 0"), std::string::npos) << err.str();
    fs::remove_all(dir);
}

TEST(RouteValidator, ALevelWithoutItsRouteFileFails) {
    const fs::path dir = fs::temp_directory_path() / ("tsim_routes_missing_" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::copy(fs::path(TSIM_SOURCE_DIR) / "content/prefabs", dir / "prefabs", fs::copy_options::recursive);
    fs::copy(fs::path(TSIM_SOURCE_DIR) / "content/routes", dir / "routes", fs::copy_options::recursive);
    fs::remove(dir / "routes/level0.json");

    std::ostringstream out, err;
    EXPECT_EQ(RouteValidator(dir.string()).run(out, err), 1) << out.str();
    EXPECT_NE(err.str().find("there is no route file for level 0"), std::string::npos) << err.str();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tsim::test
