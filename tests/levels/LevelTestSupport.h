#pragma once
// Small routes built in code for the route builder's tests, and loading a built level into a
// test world.
#include <string>
#include <vector>

#include "levels/LevelBuilder.h"
#include "levels/Route.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReport.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/core/Engine.h"

namespace tsim::test {

// Plan "1L2R": a left junction, then a right one, and two stations.
inline Route twoJunctionRoute() {
    Route r;
    r.level = 1;
    r.turnPlan = "1L2R";
    r.pieces = {{600, 0}, {244.35f, -1 / 350.0f}, {555.65f, 0}, {244.35f, 1 / 350.0f}, {500, 0}};
    r.startStation = "Home";
    r.startAt = 40;
    r.stations = {{"Middle", 300, 10, 90, -1}, {"End", 1900, 12, 90, 1}};
    RouteJunction left;
    left.side = 'L';
    left.at = 600;
    RouteJunction right;
    right.side = 'R';
    right.at = 1400;
    right.lockButtons = true;
    r.junctions = {left, right};
    r.speedSchedule = {{0, 0, 60}};
    r.scenery.trees = 10;
    r.scenery.houses = 2;
    r.scenery.hills = 1;
    return r;
}

// The built document's objects loaded where createObject puts them (a test world's engine).
inline ContentReport loadLevel(Engine& engine, const Route& route) {
    ContentReport report;
    const JsonDocument doc("test level", LevelBuilder::build(route, report), "");
    PrefabLibrary prefabs(std::string(TSIM_SOURCE_DIR) + "/content/prefabs");
    ContentLoader(engine, prefabs, report).buildScene(doc);
    return report;
}

}  // namespace tsim::test
