#include "rules/StopCue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tsim::rules {

std::string metresText(float metres) {
    metres = std::max(metres, 0.0f);
    char buf[32];
    if (metres >= 995) {  // what would round to 1000 m
        std::snprintf(buf, sizeof buf, "%.1f km", static_cast<double>(metres) / 1000.0);
    } else if (metres >= 100) {
        std::snprintf(buf, sizeof buf, "%d m", static_cast<int>(std::lround(metres / 10.0f)) * 10);
    } else {
        std::snprintf(buf, sizeof buf, "%d m", static_cast<int>(std::lround(metres)));
    }
    return buf;
}

StopCue stopCue(const StopSight& s) {
    StopCue cue;
    if (s.redSignal) {
        cue.title = "Red signal ahead";
        cue.metres = metresText(s.metres);
        const bool near = s.metres < kNearMetres;
        cue.action = s.speed == 0 && near ? "Wait for green" : near ? "Stop before the signal" : "";
        cue.tone = near ? CueTone::Stop : CueTone::Far;
        return cue;
    }
    cue.title = (s.lastStation ? "Last stop: " : "Next stop: ") + s.place;
    if (s.departNow) {
        cue.metres = "boarded";
        cue.action = "DEPART";
        cue.tone = CueTone::Go;
    } else if (s.boarding && !s.inside) {
        // Boarding at the first station, before any stop: the panel already names the next one.
        cue.metres = metresText(s.metres);
        cue.action = "Passengers boarding";
        cue.tone = CueTone::Inside;
    } else if (s.boarding) {
        if (!s.lastStation) cue.title = "At " + s.place;
        cue.metres = "stopped";
        cue.action = s.lastStation ? "Arrived" : "Passengers boarding";
        cue.tone = CueTone::Inside;
    } else if (s.inside) {
        cue.metres = "in the zone";
        cue.action = s.speed > 0 ? "STOP" : "";
        cue.tone = s.speed > 0 ? CueTone::Stop : CueTone::Inside;
    } else {
        cue.metres = metresText(s.metres);
        cue.tone = s.metres < kNearMetres ? CueTone::Near : CueTone::Far;
        cue.action = s.metres < kNearMetres ? "Slow down to stop" : "";
    }
    return cue;
}

}  // namespace tsim::rules
