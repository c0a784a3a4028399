#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "levels/GroundColours.h"
#include "levels/LevelTestSupport.h"
#include "levels/RouteGeometry.h"

namespace tsim {
namespace {

// A straight line 6 km long along +z, through plains and hills.
Route plainsAndHills() {
    Route r = test::twoJunctionRoute();
    r.turnPlan = "100";
    r.junctions.clear();
    r.pieces = {{6000, 0}};
    r.stations = {{"End", 5900, 12, 90, 1}};
    r.scenery.country = {Country::Plains, Country::Hills};
    r.scenery.seed = 9;
    return r;
}

// Colours far apart, so that a field of one and a field of the other are told apart.
GroundPalette distinct() {
    GroundPalette p;
    p.grass = {0.2f, 0.6f, 0.2f, 1}, p.grassCoast = {0.3f, 0.6f, 0.3f, 1}, p.grassCity = {0.4f, 0.5f, 0.4f, 1};
    p.grassDry = {0.6f, 0.6f, 0.3f, 1}, p.fieldCrop = {0.4f, 0.8f, 0.1f, 1}, p.fieldMustard = {0.9f, 0.8f, 0.1f, 1};
    p.fieldPloughed = {0.5f, 0.3f, 0.2f, 1}, p.forest = {0.1f, 0.3f, 0.1f, 1}, p.crag = {0.5f, 0.5f, 0.5f, 1};
    p.sand = {0.9f, 0.85f, 0.6f, 1};
    return p;
}

float difference(const Color& a, const Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Walked a metre at a time across the land (over fields' edges, out from the line, along it
// where one country becomes the next), the colour never jumps, yet it does change: the ground
// shows fields and countries, not squares.
TEST(GroundColoursTest, TheColourChangesSmoothlyAcrossFieldsAndCountriesWithoutJumps) {
    const Route route = plainsAndHills();
    const RouteGeometry geometry(route);
    const Terrain land(route, geometry, {});
    const GroundColours colours(land, distinct());
    const TrackLine& line = geometry.main();
    struct Walk {
        const char* what;
        float s0, across0, s1, across1;  // from and to: metres along the line and off it
    };
    const Walk walks[] = {
        {"out from the line over the fields", 700, 0, 700, 900},
        {"along the fields far off", 100, 400, 1300, 400},
        {"from the plains into the hills", 2500, 200, 3300, 200},
    };
    for (const Walk& w : walks) {
        float largestStep = 0, range = 0;
        Color first{}, previous{};
        const int steps = static_cast<int>(std::hypot(w.s1 - w.s0, w.across1 - w.across0));
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const float s = w.s0 + (w.s1 - w.s0) * t, across = w.across0 + (w.across1 - w.across0) * t;
            const Vec3 p = line.pointAt(s) + line.rightAt(s) * across;
            const Color c = colours.at(p.x, p.z, land.heightAt(p.x, p.z));
            if (i == 0) first = c;
            else largestStep = std::max(largestStep, difference(c, previous));
            range = std::max(range, difference(c, first));
            previous = c;
        }
        EXPECT_LT(largestStep, 0.06f) << w.what << ": a step of a metre never jumps";
        EXPECT_GT(range, 0.15f) << w.what << ": the ground's colour changes on the way";
    }
}

TEST(GroundColoursTest, GrassRunsAlongTheLineAndTheHillsTopsAreRock) {
    const Route route = plainsAndHills();
    const RouteGeometry geometry(route);
    const Terrain land(route, geometry, {});
    const GroundPalette palette = distinct();
    const GroundColours colours(land, palette);
    for (float s = 100; s < 1200; s += 97) {
        const Vec3 p = geometry.main().pointAt(s) + geometry.main().rightAt(s) * 20.0f;
        EXPECT_LT(difference(colours.at(p.x, p.z, Terrain::kGround), palette.grass), 1e-4f) << "beside the line at " << s;
    }
    // Mid-way through the hills (the third stretch), high ground far off.
    const Vec3 far = geometry.main().pointAt(3500) + geometry.main().rightAt(3500) * 300.0f;
    EXPECT_LT(difference(colours.at(far.x, far.z, 45), palette.crag), 1e-4f);
}

}  // namespace
}  // namespace tsim
