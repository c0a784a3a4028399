/*
 * Cuts a route's sizes and places down to bounds the level can be built within, and reports every
 * cut. It works on a copy and returns it, leaving the route passed in as it was. The track comes
 * first, because the length found there is the end against which the later places are measured.
 * Values that are merely wrong, such as stations out of order, pass through unchanged.
 */
#include "levels/RouteLimits.h"

#include <algorithm>

#include "levels/Route.h"
#include "platform/content/ContentReport.h"

namespace tsim {

Route RouteLimits::apply(const Route& original, ContentReport& report, const std::string& file) {
    Route r = original;
    // Only records the problem; the code beside each call makes the change itself.
    auto cut = [&](const std::string& field, const std::string& message) {
        ContentError e;
        e.file = file;
        e.field = field;
        e.message = message;
        report.add(std::move(e));
    };

    float length = 0;
    for (size_t i = 0; i < r.pieces.size(); ++i) {
        // The piece that crosses the limit is shortened to what is left and the pieces after it
        // are dropped. If the limit were 1000 m, pieces of 600 and 700 would become 600 and 400.
        if (length + r.pieces[i].length > kMaxLineLength) {
            r.pieces[i].length = kMaxLineLength - length;
            r.pieces.resize(i + 1);
            length = kMaxLineLength;
            cut("track.pieces", "the line is longer than " + std::to_string(static_cast<int>(kMaxLineLength)) + " m; it is built only that far");
            break;
        }
        // A negative length counts as 0, so it cannot win back room for later pieces.
        length += std::max(r.pieces[i].length, 0.0f);
    }
    // The negated test also catches a value that is not a number. RouteGeometry divides the line's
    // length by this, so a tiny spacing would give a huge number of waypoints.
    if (!(r.waypointSpacing >= kMinSpacing)) {
        cut("waypointSpacing", "waypoints need at least 1 m between them");
        r.waypointSpacing = kMinSpacing;
    }
    auto clampCount = [&](const char* field, int& v) {
        if (v < 0 || v > kMaxScenery) {
            cut(field, "0 to " + std::to_string(kMaxScenery) + " are placed");
            v = std::clamp(v, 0, kMaxScenery);
        }
    };
    clampCount("scenery.trees", r.scenery.trees);
    clampCount("scenery.houses", r.scenery.houses);
    clampCount("scenery.hills", r.scenery.hills);
    for (size_t i = 0; i < r.signals.size(); ++i) {
        OtherTrain& t = r.signals[i].train;
        const std::string at = "signals[" + std::to_string(i) + "].otherTrain";
        if (t.coaches < 0 || t.coaches > kMaxOtherCoaches) {
            cut(at + ".coaches", "0 to 8 coaches");
            t.coaches = std::clamp(t.coaches, 0, kMaxOtherCoaches);
        }
        for (float* v : {&t.approach, &t.run}) {
            // Catches values that are not numbers as well. Such a value is the only one unequal to
            // itself, and it becomes 0 before the clamp, which could not repair it.
            if (!(*v >= 0 && *v <= kMaxOtherLine)) {
                cut(at, "an other train's line runs 0 to " + std::to_string(static_cast<int>(kMaxOtherLine)) + " m each way");
                *v = std::clamp(*v == *v ? *v : 0.0f, 0.0f, kMaxOtherLine);
            }
        }
    }
    // Places off the line are put at its nearer end: the checks say where they were meant to be.
    const float end = length;
    auto onLine = [&](const std::string& field, float& s) {
        // Places slightly off the line are kept as written so that RouteChecks can name them. With
        // a 3000 m line and a tolerance of 100 m, 3050 would stay and 9000 would become 3000.
        if (s >= -kMaxOffLine && s <= end + kMaxOffLine) return;
        cut(field, std::to_string(static_cast<long long>(s)) + " m is far off the line (0 to " +
                       std::to_string(static_cast<int>(end)) + " m)");
        s = std::clamp(s, 0.0f, end);
    };
    auto list = [&](const char* name, size_t i, const char* member) {
        return std::string(name) + "[" + std::to_string(i) + "]." + member;
    };
    onLine("start.at", r.startAt);
    for (size_t i = 0; i < r.stations.size(); ++i) onLine(list("stations", i, "at"), r.stations[i].at);
    for (size_t i = 0; i < r.junctions.size(); ++i) onLine(list("junctions", i, "at"), r.junctions[i].at);
    for (size_t i = 0; i < r.signals.size(); ++i) onLine(list("signals", i, "at"), r.signals[i].at);
    for (size_t i = 0; i < r.speedBoards.size(); ++i) onLine(list("speedBoards", i, "at"), r.speedBoards[i].at);
    for (size_t i = 0; i < r.crossings.size(); ++i) onLine(list("crossings", i, "at"), r.crossings[i].at);
    for (size_t i = 0; i < r.hints.size(); ++i) onLine(list("hints", i, "at"), r.hints[i].at);
    for (size_t i = 0; i < r.vehicles.size(); ++i) onLine(list("vehicles", i, "trigger"), r.vehicles[i].trigger);
    for (size_t i = 0; i < r.minimumSpeed.size(); ++i) {
        onLine(list("minimumSpeed", i, "from"), r.minimumSpeed[i].from);
        onLine(list("minimumSpeed", i, "to"), r.minimumSpeed[i].to);
    }
    // Pointers to the lists make the changes land in the copy that is returned.
    for (auto* stretches : {&r.horn, &r.wiper, &r.rain, &r.tunnels})
        for (size_t i = 0; i < stretches->size(); ++i) {
            onLine(list("stretch", i, "from"), (*stretches)[i].from);
            onLine(list("stretch", i, "to"), (*stretches)[i].to);
        }
    for (size_t i = 0; i < r.scenicCameras.size(); ++i) {
        onLine(list("scenicCameras", i, "from"), r.scenicCameras[i].from);
        onLine(list("scenicCameras", i, "to"), r.scenicCameras[i].to);
    }
    for (size_t i = 0; i < r.speedSchedule.size(); ++i) onLine(list("speedSchedule", i, "at"), r.speedSchedule[i].at);

    // Bounds the length only from above, which also limits the 10 m steps checkSidings takes.
    // RouteGeometry copes with short values by giving the straight part at least 1 m.
    for (size_t i = 0; i < r.junctions.size(); ++i)
        if (!(r.junctions[i].sidingLength <= kMaxSiding)) {
            cut("junctions[" + std::to_string(i) + "].sidingLength", "a siding is at most 2000 m");
            r.junctions[i].sidingLength = kMaxSiding;
        }
    return r;
}

}  // namespace tsim
