#pragma once
// What the next-stop panel says: the place the train must stop at next (a station's stop zone,
// or a red signal before it), how far it is, and what to do now. The panel's behaviour measures;
// this decides the words, so that a player and a test read the same thing.
#include <string>

namespace tsim::rules {

// How the panel is coloured: plain far off, warm when it is time to slow, green inside the zone
// (red while the train still moves there), green again when the train may go.
enum class CueTone { Far, Near, Inside, Stop, Go };

struct StopSight {
    std::string place;        // the station's name
    float metres = 0;         // to the start of its zone; 0 once inside
    bool inside = false;      // the locomotive is in the zone
    int speed = 0;            // km/h
    bool boarding = false;    // the stop is under way: passengers board
    float boarded = 0;        // share of the boarding wait gone, 0..1
    bool lastStation = false; // the end of the line: nobody boards, the drive ends here
    bool departNow = false;   // boarded: the train may go
    bool redSignal = false;   // the place is a red signal before the station
};

struct StopCue {
    std::string title;   // "Next stop: Vapi", "At Vapi" (boarding there), "Red signal ahead"
    std::string metres;  // "480 m", "1.2 km", "in the zone"
    std::string action;  // "STOP", "DEPART", "Passengers boarding", "" when there is nothing to do yet
    CueTone tone = CueTone::Far;
};

// Metres as the panel shows them: whole metres below 100, tens below 1000, then km with one decimal.
std::string metresText(float metres);
StopCue stopCue(const StopSight& sight);

// Within this many metres the panel turns warm: time to slow down for the stop.
inline constexpr float kNearMetres = 400;

}  // namespace tsim::rules
