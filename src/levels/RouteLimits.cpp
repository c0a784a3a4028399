#include "levels/RouteLimits.h"

#include <algorithm>

#include "levels/Route.h"
#include "platform/content/ContentReport.h"

namespace tsim {

Route RouteLimits::apply(const Route& original, ContentReport& report, const std::string& file) {
    Route r = original;
    auto cut = [&](const std::string& field, const std::string& message) {
        ContentError e;
        e.file = file;
        e.field = field;
        e.message = message;
        report.add(std::move(e));
    };

    float length = 0;
    for (size_t i = 0; i < r.pieces.size(); ++i) {
        if (length + r.pieces[i].length > kMaxLineLength) {
            r.pieces[i].length = kMaxLineLength - length;
            r.pieces.resize(i + 1);
            cut("track.pieces", "the line is longer than " + std::to_string(static_cast<int>(kMaxLineLength)) + " m; it is built only that far");
            break;
        }
        length += r.pieces[i].length;
    }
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
            if (!(*v >= 0 && *v <= kMaxOtherLine)) {
                cut(at, "an other train's line runs 0 to " + std::to_string(static_cast<int>(kMaxOtherLine)) + " m each way");
                *v = std::clamp(*v == *v ? *v : 0.0f, 0.0f, kMaxOtherLine);
            }
        }
    }
    for (size_t i = 0; i < r.junctions.size(); ++i)
        if (!(r.junctions[i].sidingLength <= kMaxSiding)) {
            cut("junctions[" + std::to_string(i) + "].sidingLength", "a siding is at most 2000 m");
            r.junctions[i].sidingLength = kMaxSiding;
        }
    return r;
}

}  // namespace tsim
