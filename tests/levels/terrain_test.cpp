#include <gtest/gtest.h>

#include <cmath>

#include "levels/RouteGeometry.h"
#include "levels/Terrain.h"
#include "levels/LevelTestSupport.h"

namespace tsim {
namespace {

// A straight line 3 km long along +z, in one country or two.
Route straightRoute(std::vector<Country> country, unsigned seed = 5) {
    Route r = test::twoJunctionRoute();
    r.turnPlan = "100";
    r.junctions.clear();
    r.pieces = {{3000, 0}};
    r.stations = {{"End", 2900, 12, 90, 1}};
    r.scenery.country = std::move(country);
    r.scenery.seed = seed;
    return r;
}

struct LandCase {
    const char* what;
    Country country;
    float across;     // metres right of the line
    float lowest;     // the ground there, anywhere along the line, is at least this high
    float highest;    // and at most this high
};

class TerrainLandTest : public ::testing::TestWithParam<LandCase> {};

// Each country shapes its land; whatever it is, the track runs on level ground (but where a
// river's valley crosses it, on a bridge).
TEST_P(TerrainLandTest, TheGroundIsLevelUnderTheTrackAndTakesItsCountrysShapeFurtherOut) {
    const LandCase& c = GetParam();
    const Route route = straightRoute({c.country});
    const RouteGeometry geometry(route);
    const Terrain land(route, geometry, {});
    auto byRiver = [&](float s) {
        for (const Terrain::River& r : land.rivers())
            if (std::abs(s - r.s) < 200) return true;
        return false;
    };
    for (float s = 0; s <= 3000; s += 37) {
        if (byRiver(s)) continue;
        const Vec3 on = geometry.main().pointAt(s);
        EXPECT_FLOAT_EQ(land.heightAt(on.x, on.z), Terrain::kGround) << c.what << " at " << s;
        for (float side : {0.0f, 10.0f, -10.0f, Terrain::kLevelWithin - 1}) {
            const Vec3 by = on + geometry.main().rightAt(s) * side;
            EXPECT_FLOAT_EQ(land.heightAt(by.x, by.z), Terrain::kGround) << c.what << " beside the track at " << s;
        }
        const Vec3 out = on + geometry.main().rightAt(s) * c.across;
        const float h = land.heightAt(out.x, out.z);
        EXPECT_GE(h, c.lowest) << c.what << " at " << s;
        EXPECT_LE(h, c.highest) << c.what << " at " << s;
    }
}

// Seed 5 puts the sea on the right of the line.
INSTANTIATE_TEST_SUITE_P(Countries, TerrainLandTest,
                         ::testing::Values(LandCase{"hills rise into cuttings", Country::Hills, 200, -15, 60},
                                           LandCase{"plains stay low", Country::Plains, 200, -3, 3},
                                           LandCase{"the town is flat", Country::City, 200, -1.5f, 1.5f},
                                           LandCase{"the coast falls into the sea", Country::Coast, 320, -12, Terrain::kWaterLevel},
                                           LandCase{"the coast's landward side stays dry", Country::Coast, -200, -2, 4},
                                           LandCase{"ridges stand on the horizon", Country::Plains, -1200, 10, 120}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(TerrainTest, AHillStandsOverATunnelAndTheLineRunsLevelThroughIt) {
    Route route = straightRoute({Country::Plains});
    route.tunnels = {{1000, 1200}};
    const RouteGeometry geometry(route);
    const Terrain land(route, geometry, {});
    const Vec3 mid = geometry.main().pointAt(1100), right = geometry.main().rightAt(1100);
    EXPECT_FLOAT_EQ(land.heightAt(mid.x, mid.z), Terrain::kGround);
    const Vec3 wall = mid + right * 25.0f;
    EXPECT_GT(land.heightAt(wall.x, wall.z), 12.0f) << "the portal is cut into a hill";
    const Vec3 before = geometry.main().pointAt(700) + right * 25.0f;
    EXPECT_LT(land.heightAt(before.x, before.z), 3.0f) << "away from the tunnel the plain is low";
}

TEST(TerrainTest, TheGroundStaysLevelUnderWhatStandsBesideTheLine) {
    const Route route = straightRoute({Country::Hills});
    const RouteGeometry geometry(route);
    const Vec3 shed = geometry.main().pointAt(1500) + geometry.main().rightAt(1500) * 300.0f;
    const Terrain bare(route, geometry, {}), built(route, geometry, {shed});
    EXPECT_GT(std::abs(bare.heightAt(shed.x, shed.z) - Terrain::kGround), 1.0f) << "the fixture needs a hill there";
    EXPECT_FLOAT_EQ(built.heightAt(shed.x, shed.z), Terrain::kGround);
}

TEST(TerrainTest, ALineMixesItsCountriesWithItsOwnTwiceAsOftenAndBlendsBetween) {
    const Route route = straightRoute({Country::Hills, Country::Plains, Country::City});
    const RouteGeometry geometry(route);
    const Terrain land(route, geometry, {});
    std::vector<Country> seen;
    for (float s = 700; s < 12 * 1400; s += 1400) {
        const auto shares = land.countriesAt(s);
        ASSERT_EQ(shares.size(), 1u) << "mid-stretch is one country";
        seen.push_back(shares.front().country);
    }
    const std::vector<Country> expected{Country::Hills, Country::Hills, Country::Plains, Country::Hills, Country::Hills, Country::City,
                                        Country::Hills, Country::Hills, Country::Plains, Country::Hills, Country::Hills, Country::City};
    EXPECT_EQ(seen, expected);
    for (float s = 2700; s <= 2900; s += 25) {
        float sum = 0;
        for (const auto& share : land.countriesAt(s)) sum += share.weight;
        EXPECT_NEAR(sum, 1.0f, 1e-5f) << "at " << s;
    }
    EXPECT_EQ(land.countriesAt(2800).size(), 2u) << "where two stretches meet both count";
}

// A river crosses open line under a bridge: the ground falls below the water there and only
// there, and never where the line stops, turns off or has things standing beside it.
TEST(TerrainTest, ARiverCrossesTheLineOnlyWhereNothingStandsBesideIt) {
    Route route = straightRoute({Country::Plains});
    route.pieces = {{6000, 0}};
    route.stations = {{"Middle", 3000, 12, 90, -1}, {"End", 5900, 12, 90, 1}};
    const RouteGeometry geometry(route);
    const Vec3 board = geometry.main().pointAt(1500) + geometry.main().rightAt(1500) * 3.5f;
    const Terrain land(route, geometry, {board});
    ASSERT_FALSE(land.rivers().empty());
    for (const Terrain::River& r : land.rivers()) {
        EXPECT_GT(std::abs(r.s - 3000), 250) << "not at a station";
        EXPECT_GT(std::abs(r.s - 1500), 60) << "not where the board stands";
        EXPECT_LT(land.heightAt(r.x, r.z), Terrain::kWaterLevel) << "the river runs under the line at " << r.s;
    }
    for (float s = 0; s <= 6000; s += 9) {
        bool bridged = false;
        for (const Terrain::River& r : land.rivers()) bridged = bridged || std::abs(s - r.s) <= Terrain::kRiverSpan;
        if (bridged) continue;
        const Vec3 on = geometry.main().pointAt(s);
        EXPECT_GT(land.heightAt(on.x, on.z), Terrain::kWaterLevel + 0.4f) << "dry ground off the bridge at " << s;
    }
}

}  // namespace
}  // namespace tsim
