/*
 * Tests a route against the rules a drivable level must meet and turns each broken rule into a
 * report entry. One Checker carries the route, its geometry, the km model and the report through
 * the check functions in turn. Nothing here changes the route. A problem does not end the run: a
 * function may return early, but the ones after it still go ahead, so one pass can show problems
 * of several kinds. The geometry and the km model must belong to the same route, because places in
 * metres are compared across all three.
 */
#include "levels/RouteChecks.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "levels/HudSection.h"
#include "levels/JunctionSection.h"
#include "levels/KmModel.h"
#include "levels/Route.h"
#include "levels/RouteGeometry.h"
#include "levels/ThrottleModel.h"
#include "platform/content/ContentReport.h"
#include "rules/Throttle.h"
#include "rules/TrainFigures.h"

namespace tsim {

namespace {

// Holds references to the route, geometry, km model and report, so it must not outlive them; only
// the file name is its own copy. The lookups by place live here so that every speed rule gets the
// same answer about what is in force at a given metre.
class Checker {
public:
    Checker(const Route& r, const RouteGeometry& g, const KmModel& k, ContentReport& rep, std::string file)
        : route(r), geometry(g), km(k), report(rep), file_(std::move(file)) {}

    // Adds an entry and returns normally, so the caller carries on. Code that must stop after a
    // problem needs its own return or break.
    void fail(const std::string& field, const std::string& message) {
        ContentError e;
        e.file = file_;
        e.field = field;
        e.message = message;
        report.add(std::move(e));
    }

    // Builds the path of a value in the route file with a zero-based index: at("stations", 2,
    // "km") gives "stations[2].km".
    static std::string at(const char* list, size_t i, const char* member) {
        return std::string(list) + "[" + std::to_string(i) + "]." + member;
    }
    // Rounds to the nearest whole metre for messages only; a distance of 13.6 m fails a limit of
    // 14 m and still prints as "14 m".
    static std::string metres(float v) { return std::to_string(static_cast<int>(std::lround(v))) + " m"; }

    // Both ends count as on the line.
    bool onLine(float s) const { return s >= 0 && s <= geometry.main().length(); }
    void placeOnLine(const std::string& field, float s) {
        if (!onLine(s)) fail(field, metres(s) + " is not on the line (0 to " + metres(geometry.main().length()) + ")");
    }

    // The band the schedule gives at a place (the counter's whole-km marks make bands start early).
    const SpeedBand* bandAt(float s) const {
        // Later bands overwrite earlier ones, so the result is the last band in the list whose
        // mark has been reached; this relies on the schedule being in route order. A band placed
        // at km 3.7 already counts from the place of km 3. The result stays null where no band has
        // begun.
        const SpeedBand* found = nullptr;
        for (const SpeedBand& b : route.speedSchedule)
            if (km.placeOf(std::floor(km.kmAt(b.at))) <= s) found = &b;
        return found;
    }
    // The highest of the band's minimum and those of the stretches covering the place, starting
    // from 0 without a band. A stretch includes its `from` but not its `to`: with a band minimum
    // of 0 and a stretch of 40 from 500 to 800, place 500 gives 40 and place 800 gives 0.
    int minimumAt(float s) const {
        const SpeedBand* b = bandAt(s);
        int min = b ? b->min : 0;
        for (const MinimumSpeed& m : route.minimumSpeed)
            if (s >= m.from && s < m.to) min = std::max(min, m.min);
        return min;
    }

    const Route& route;
    const RouteGeometry& geometry;
    const KmModel& km;
    ContentReport& report;

private:
    std::string file_;
};

void checkBasics(Checker& c) {
    const Route& r = c.route;
    if (r.level < 0 || r.level > 11) c.fail("level", "levels are numbered 0 to 11, not " + std::to_string(r.level));
    if (r.pieces.empty()) c.fail("track.pieces", "the track has no pieces");
    c.placeOnLine("start.at", r.startAt);

    const int train = rules::trainOfLevel(r.level);
    // The inner choice gives 11 on levels 10 and 11 and 5 elsewhere; the outer max raises the 5 to
    // 8, so the reach is 11 m or 8 m.
    const float reach = std::max(r.level == 10 || r.level == 11 ? 11.0f : 5.0f, 8.0f);
    // A slow frame of 1/20 s at the train's top speed must not pass a waypoint either.
    const float step = static_cast<float>(rules::firstRunTrain(train).speed) * rules::kMetresPerSpeedSecond / 20;
    // The larger bound decides, and a spacing equal to it is refused too: with a reach of 8 m and
    // a step of 3 m, 8 m fails and 8.5 m passes.
    if (r.waypointSpacing <= std::max(reach, step))
        c.fail("waypointSpacing", c.metres(r.waypointSpacing) + " is too close: waypoints must lie further apart than " +
                                      c.metres(std::max(reach, step)) + " (the largest reach distance or frame step on this level)");
}

// Looks the plan up for the locomotive first, then relies on geometry.plan(), which RouteGeometry
// looked up for the coaches. Without that plan turns() is empty, so going on would add a false
// complaint about the number of junctions.
void checkPlan(Checker& c) {
    const Route& r = c.route;
    if (!findTurnPlan(r.turnPlan, FollowerKind::Locomotive)) {
        c.fail("turnPlan", "\"" + r.turnPlan + "\" is not a turn plan the trains know");
        return;
    }
    if (!c.geometry.plan()) {
        c.fail("turnPlan", "the coaches do not know the plan \"" + r.turnPlan + "\", so they would never move; use a plan both know");
        return;
    }
    const auto& turns = c.geometry.turns();
    if (r.junctions.size() != turns.size())
        c.fail("junctions", "the plan \"" + r.turnPlan + "\" takes " + std::to_string(turns.size()) + " turns but the route has " +
                                std::to_string(r.junctions.size()) + " junctions");
    // Starts below 0 so that a junction at 0 passes the order test. Two junctions at the same
    // place do not pass.
    float last = -1;
    for (size_t k = 0; k < r.junctions.size(); ++k) {
        const RouteJunction& j = r.junctions[k];
        c.placeOnLine(Checker::at("junctions", k, "at"), j.at);
        // The window opens before the junction, and that place must be on the line as well: a
        // junction at 150 m with a window of 200 m would open at -50 m and is reported.
        c.placeOnLine(Checker::at("junctions", k, "window"), j.at - j.window);
        if (j.at <= last) c.fail(Checker::at("junctions", k, "at"), "junctions must come in route order");
        last = j.at;
        if (j.window <= 0) c.fail(Checker::at("junctions", k, "window"), "a turn window needs a length above 0");
        // The number of junctions may already be wrong, so the index is guarded; a junction beyond
        // the plan's turns skips this side test but still gets the others. The message counts
        // turns from 1 while the field counts from 0.
        if (k < turns.size() && turns[k].side != j.side)
            c.fail(Checker::at("junctions", k, "side"),
                   std::string("turn ") + std::to_string(k + 1) + " of \"" + r.turnPlan + "\" is taken with the " +
                       (turns[k].side == 'R' ? "right" : "left") + " button (" + turns[k].window + ")");
        if (j.sidingLength < JunctionSection::kSidingGameOver + 40)
            c.fail(Checker::at("junctions", k, "sidingLength"), "a siding needs at least " +
                                                                      c.metres(JunctionSection::kSidingGameOver + 40) +
                                                                      " of track to end the drive before its buffer stop");
    }
}

// Walks along each siding in steps of 10 m and measures the distance to the main line. A siding
// starts on the main line itself, so the walk begins only shortly before kSidingWindowClose;
// starting at 0 would fail every siding.
void checkSidings(Checker& c) {
    const TrackLine& main = c.geometry.main();
    for (size_t k = 0; k < c.geometry.sidings().size(); ++k) {
        const Siding& siding = c.geometry.sidings()[k];
        for (float u = JunctionSection::kSidingWindowClose - 10; u <= siding.line.length(); u += 10) {
            // Only the main line around the same distance is compared: for a junction at 1000 m
            // and u = 200, that is 950 m to 1600 m.
            const auto near = main.nearest(siding.line.pointAt(u), siding.junctionAt - 50, siding.junctionAt + u + 400);
            if (near.distance < RouteChecks::kSidingClearance) {
                c.fail(Checker::at("junctions", k, "sidingBend"),
                       "the siding runs within " + c.metres(near.distance) + " of the main line " + c.metres(u) +
                           " past the junction: bend the main line toward the turn's side there, or bend the siding more");
                // One entry per siding is enough, as the following steps would mostly repeat it.
                break;
            }
        }
    }
}

// Every place where the builder lays a trigger across the main line.
std::vector<std::pair<std::string, float>> mainLineTriggers(const Route& r) {
    // Pairs the field to blame with a place in metres, so that checkPlaces can put every entry
    // through the same tests. A new kind of trigger laid across the line must be added here, or it
    // escapes both the on-line and the keep-clear test.
    std::vector<std::pair<std::string, float>> out;
    for (size_t i = 0; i < r.stations.size(); ++i) {
        const RouteStation& st = r.stations[i];
        // The triggers are the two edges of the stop zone: a station at 500 m with a 90 m zone
        // gives 455 and 545, both blamed on `at`.
        out.push_back({Checker::at("stations", i, "at"), st.at - st.zone / 2});
        out.push_back({Checker::at("stations", i, "at"), st.at + st.zone / 2});
    }
    for (size_t i = 0; i < r.signals.size(); ++i) {
        const RouteSignal& s = r.signals[i];
        // With the default distances a signal at 2000 m gives 2000, 1580, 1700 and 2200.
        out.push_back({Checker::at("signals", i, "at"), s.at});
        out.push_back({Checker::at("signals", i, "warn"), s.at - s.warn});
        out.push_back({Checker::at("signals", i, "trainStart"), s.at - s.trainStart});
        out.push_back({Checker::at("signals", i, "release"), s.at + s.release});
    }
    for (size_t i = 0; i < r.speedBoards.size(); ++i) out.push_back({Checker::at("speedBoards", i, "at"), r.speedBoards[i].at});
    auto stretches = [&](const char* name, const std::vector<Stretch>& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            out.push_back({Checker::at(name, i, "from"), list[i].from});
            out.push_back({Checker::at(name, i, "to"), list[i].to});
        }
    };
    stretches("horn", r.horn);
    stretches("wiper", r.wiper);
    stretches("rain", r.rain);
    stretches("tunnels", r.tunnels);
    for (size_t i = 0; i < r.minimumSpeed.size(); ++i) {
        out.push_back({Checker::at("minimumSpeed", i, "from"), r.minimumSpeed[i].from});
        out.push_back({Checker::at("minimumSpeed", i, "to"), r.minimumSpeed[i].to});
    }
    for (size_t i = 0; i < r.hints.size(); ++i) out.push_back({Checker::at("hints", i, "at"), r.hints[i].at});
    for (size_t i = 0; i < r.vehicles.size(); ++i) out.push_back({Checker::at("vehicles", i, "trigger"), r.vehicles[i].trigger});
    return out;
}

void checkPlaces(Checker& c) {
    const Route& r = c.route;
    const auto triggers = mainLineTriggers(r);
    // Each trigger is held against every junction. A junction at 1000 m refuses places strictly
    // between 998 and 1070, so exactly 1070 passes.
    for (const auto& [field, s] : triggers) {
        c.placeOnLine(field, s);
        for (const RouteJunction& j : r.junctions)
            if (s > j.at - 2 && s < j.at + RouteChecks::kJunctionKeepClear)
                c.fail(field, "a trigger at " + c.metres(s) + " lies where a train on the siding of the junction at " +
                                  c.metres(j.at) + " would still meet it; keep " + c.metres(RouteChecks::kJunctionKeepClear) +
                                  " past a junction clear");
    }
    if (r.stations.empty()) c.fail("stations", "a route needs at least one station to stop at");
    // Holds the far edge of the previous stop zone, or the start place at first. The next zone
    // must begin more than 60 m beyond it: after a start at 40 m, a station with a 90 m zone must
    // lie past 145 m.
    float last = r.startAt;
    for (size_t i = 0; i < r.stations.size(); ++i) {
        const RouteStation& st = r.stations[i];
        if (st.name.empty()) c.fail(Checker::at("stations", i, "name"), "a station needs a name");
        if (st.at - st.zone / 2 <= last + 60)
            c.fail(Checker::at("stations", i, "at"), "stations must come in route order, well apart and after the start");
        last = st.at + st.zone / 2;
        if (st.km <= 0) c.fail(Checker::at("stations", i, "km"), "a leg needs a length in km above 0");
        if (st.zone < 40) c.fail(Checker::at("stations", i, "zone"), "a stop zone shorter than 40 m is too hard to stop in");
    }
    // Uses the last station in the list: at 900 m with a 90 m zone, the line must be at least 1005
    // m long.
    if (!r.stations.empty() && r.stations.back().at + r.stations.back().zone / 2 + 60 > c.geometry.main().length())
        c.fail("track.pieces", "the line must run on at least 60 m past the last stop zone");
    for (size_t i = 0; i < r.hints.size(); ++i) {
        const auto& names = HudSection::hintNames();
        if (std::find(names.begin(), names.end(), r.hints[i].name) == names.end())
            c.fail(Checker::at("hints", i, "name"), "\"" + r.hints[i].name + "\" is not a hint the HUD has a panel for");
    }
    auto stretchOrder = [&](const char* name, const std::vector<Stretch>& list) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].to <= list[i].from) c.fail(Checker::at(name, i, "to"), "a stretch must end after it starts");
    };
    stretchOrder("horn", r.horn);
    stretchOrder("wiper", r.wiper);
    stretchOrder("rain", r.rain);
    stretchOrder("tunnels", r.tunnels);
    for (size_t i = 0; i < r.wiper.size(); ++i) {
        // A single rain stretch must contain the whole window, though their ends may coincide.
        // With rain from 500 to 900, a window from 850 to 950 fails even if another rain stretch
        // begins at 900.
        const bool inRain = std::any_of(r.rain.begin(), r.rain.end(),
                                        [&](const Stretch& rain) { return r.wiper[i].from >= rain.from && r.wiper[i].to <= rain.to; });
        if (!inRain) c.fail(Checker::at("wiper", i, "from"), "a wiper bonus window belongs inside a rain stretch");
    }
    for (size_t i = 0; i < r.vehicles.size(); ++i)
        if (r.vehicles[i].points.size() < 2) c.fail(Checker::at("vehicles", i, "points"), "a boat or plane needs at least two points");
}

void checkSignals(Checker& c) {
    const Route& r = c.route;
    const TrackLine& main = c.geometry.main();
    for (size_t i = 0; i < r.signals.size(); ++i) {
        const RouteSignal& s = r.signals[i];
        // Written as a negated condition so that a value that is not a number fails too. The
        // defaults pass with 420 > 300 > 30.
        if (!(s.warn > s.trainStart && s.trainStart > RouteChecks::kSignalStopBefore))
            c.fail(Checker::at("signals", i, "trainStart"),
                   "the warning must come first, then the other train's start, then the place to wait");
        if (s.release < s.train.crossing + 30)
            c.fail(Checker::at("signals", i, "release"), "the other train hands on only once we are past its crossing");
        if (s.train.coaches < 0 || s.train.coaches > 8) c.fail(Checker::at("signals", i, "otherTrain.coaches"), "0 to 8 coaches");
        // Its line must keep clear of ours except at the crossing.
        const float heading = (main.headingAt(s.at + s.train.crossing) + s.train.angle) * math::kPi / 180.0f;
        const Vec3 crossing = main.pointAt(s.at + s.train.crossing);
        // direction takes radians, while headingAt and the angle are in degrees, so the sum is
        // converted first.
        const Vec3 dir = TrackLine::direction(heading);
        // Each coach pushes the clearing place 18 m further on; the defaults give 90 + 3 × 18 =
        // 144 m past the crossing.
        const float clear = s.train.clearance + static_cast<float>(s.train.coaches) * 18;
        // The start, the clearing place and the end of the other line are each measured against
        // the whole main line, so a main line that curves back can fail here. At 70 degrees to a
        // straight line, an approach of 300 m starts about 282 m away.
        const std::pair<const char*, Vec3> ends[] = {{"otherTrain.approach", crossing - dir * s.train.approach},
                                                     {"otherTrain.clearance", crossing + dir * clear},
                                                     {"otherTrain.run", crossing + dir * s.train.run}};
        for (const auto& [field, p] : ends)
            if (main.nearest(p).distance < 30)
                c.fail(Checker::at("signals", i, field), "the other train's line comes within 30 m of ours away from the crossing");
        if (clear + 20 > s.train.run) c.fail(Checker::at("signals", i, "otherTrain.run"), "the other line must run on past its \"SignalOn\"");
    }
}

void checkSpeeds(Checker& c) {
    const Route& r = c.route;
    const int train = rules::trainOfLevel(r.level);
    const int top = rules::firstRunTrain(train).speed, control = rules::firstRunTrain(train).control;
    if (r.speedSchedule.empty()) {
        c.fail("speedSchedule", "a route needs a speed schedule (its first band at the start)");
        return;
    }
    int lastMark = -1;
    for (size_t i = 0; i < r.speedSchedule.size(); ++i) {
        const SpeedBand& b = r.speedSchedule[i];
        const std::string field = Checker::at("speedSchedule", i, "at");
        // Bands take effect at whole km marks, so marks are compared rather than metres. Bands at
        // km 3.2 and 3.9 share mark 3 and are refused, while a first band at km 0.4 has mark 0 and
        // passes.
        const int mark = static_cast<int>(std::floor(c.km.kmAt(b.at)));
        if (i == 0 && mark != 0) c.fail(field, "the first band must begin at the start");
        if (i > 0 && mark <= lastMark)
            c.fail(field, "this band begins at km " + std::to_string(mark) + ", no later than the one before; bands need whole km apart");
        lastMark = mark;
        if (b.min < 0 || b.min >= b.max) c.fail(Checker::at("speedSchedule", i, "min"), "a band needs 0 <= min < max");
        if (b.min > top - 10) c.fail(Checker::at("speedSchedule", i, "min"), "train " + std::to_string(train) + " cannot keep above this minimum");
        if (i > 0) {
            // The speeds allowed by both bands must span at least 10: 0 to 50 followed by 40 to 80
            // just passes, but a minimum of 45 does not.
            const SpeedBand& a = r.speedSchedule[i - 1];
            if (std::max(a.min, b.min) + 10 > std::min(a.max, b.max))
                c.fail(field, "this band and the one before leave less than 10 between them: a driver cannot be in both as one turns into the other");
        }
    }
    for (size_t i = 0; i < r.speedBoards.size(); ++i) {
        const SpeedBoard& b = r.speedBoards[i];
        constexpr int boards[] = {180, 150, 120, 100, 80, 50, 20};
        if (std::find(std::begin(boards), std::end(boards), b.limit) == std::end(boards))
            c.fail(Checker::at("speedBoards", i, "limit"), "the track knows boards of 180, 150, 120, 100, 80, 50 and 20 only");
        // With a minimum of 40 in force, a board of 50 is accepted and a board of 20 is not.
        if (b.limit < c.minimumAt(b.at) + 10)
            c.fail(Checker::at("speedBoards", i, "limit"), "the board's limit leaves no room above the minimum in force there");
    }
    for (size_t i = 0; i < r.minimumSpeed.size(); ++i) {
        const MinimumSpeed& m = r.minimumSpeed[i];
        if (m.to <= m.from) c.fail(Checker::at("minimumSpeed", i, "to"), "a stretch must end after it starts");
        const SpeedBand* band = c.bandAt(m.from);
        if (band && band->min != 0) c.fail(Checker::at("minimumSpeed", i, "from"), "a minimum-speed stretch belongs in a band without a minimum");
        if (band && m.min + 10 > band->max) c.fail(Checker::at("minimumSpeed", i, "min"), "the minimum leaves no room below the band's maximum");
        // The band in force at `from` was tested above; this loop finds bands that take over
        // later. It compares the places where they really begin, at their km marks, from 100 m
        // before the stretch up to its end.
        for (const SpeedBand& b : r.speedSchedule) {
            const float starts = c.km.placeOf(std::floor(c.km.kmAt(b.at)));
            if (starts > m.from - 100 && starts < m.to)
                c.fail(Checker::at("minimumSpeed", i, "from"), "a speed band begins inside (or just before) this stretch and would undo its minimum");
        }
    }

    // Where the train must brake to a stop, nothing may ask for a minimum speed.
    auto stopClear = [&](const std::string& field, float stop) {
        // Braking is reckoned from the highest speed the train may have at the stop: the band's
        // maximum, capped by what the train can do.
        const SpeedBand* band = c.bandAt(stop);
        const int max = band ? std::min(band->max, top) : top;
        const float from = stop - ThrottleModel::brakingDistance(max, control) - RouteChecks::kStopMargin;
        // Samples every 5 m from the earliest braking place, but not before the line's start, to
        // 20 m past the stop. If braking took 300 m, a stop at 1000 m would be tested from 640 to
        // 1020. The first hit ends the search, so a stop gets one entry at most.
        for (float s = std::max(from, 0.0f); s <= stop + 20; s += 5)
            if (c.minimumAt(s) > 0) {
                c.fail(field, "a minimum speed is in force " + c.metres(stop - s) +
                                  " before this stop, where the train must already brake (it would cost accuracy)");
                return;
            }
    };
    // And from where it stands, it needs room to reach a minimum before that minimum is asked for.
    auto leaveClear = [&](const std::string& field, float stop) {
        // Looks 400 m ahead and tests each minimum by its own value, since a higher one needs a
        // longer run. If reaching 40 took 200 m, a minimum of 40 could begin 240 m after the stop
        // but not sooner.
        for (float s = stop; s <= stop + 400; s += 5) {
            const int m = c.minimumAt(s);
            if (m > 0 && s - stop < ThrottleModel::speedUpDistance(0, m, control) + 40) {
                c.fail(field, "a minimum of " + std::to_string(m) + " is asked for " + c.metres(s - stop) +
                                  " after this stop, before the train can reach it");
                return;
            }
        }
    };
    // The drive begins at rest here, so only the room to speed up matters; stations and signals
    // need both tests.
    leaveClear("start.at", r.startAt);
    for (size_t i = 0; i < r.stations.size(); ++i) {
        stopClear(Checker::at("stations", i, "at"), r.stations[i].at);
        leaveClear(Checker::at("stations", i, "at"), r.stations[i].at);
    }
    for (size_t i = 0; i < r.signals.size(); ++i) {
        // The train waits short of the signal, so both tests use that place: 970 m for a signal at
        // 1000 m.
        stopClear(Checker::at("signals", i, "at"), r.signals[i].at - RouteChecks::kSignalStopBefore);
        leaveClear(Checker::at("signals", i, "at"), r.signals[i].at - RouteChecks::kSignalStopBefore);
    }
}

}  // namespace

// The order of the calls only sets the order of the entries; no check depends on the result of
// another.
void RouteChecks::run(const Route& route, const RouteGeometry& geometry, const KmModel& km, ContentReport& report,
                      const std::string& routeFile) {
    Checker c(route, geometry, km, report, routeFile);
    checkBasics(c);
    checkPlan(c);
    checkSidings(c);
    checkPlaces(c);
    checkSignals(c);
    checkSpeeds(c);
}

}  // namespace tsim
