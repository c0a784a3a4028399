#pragma once
// A level as its route file describes it (content/routes/levelN.json; the format is in
// content/README.md). Places along the line ("at", "from", "to") are metres of track from its
// start; the route builder turns this into the level scene.
#include <string>
#include <vector>

#include "levels/TrackLine.h"
#include "platform/core/Math.h"

namespace tsim {

struct RouteStation {
    std::string name;
    float at = 0;      // where the locomotive should come to rest: the middle of the stop zone
    float km = 0;      // length shown for the leg that ends here
    float zone = 90;   // length of the stop zone
    int side = -1;     // the platform's side: -1 left, +1 right
};

struct RouteJunction {
    char side = 'R';           // 'R' or 'L': which turn button takes it
    float at = 0;              // where the siding leaves the line
    float window = 200;        // the turn window opens this far before the junction
    float announce = 0;        // "Left/Right Turn Ahead" this far before the junction (0: none)
    float sidingBend = 15;     // degrees the siding bends away from the line's side
    float sidingLength = 300;  // track laid on the siding; the drive ends well before its end
    bool automatic = false;    // an automatic turn trigger takes it (no button needed)
    bool hands = false;        // the tutorial hand blinks over the turn button
    bool lockButtons = false;  // a button lock after it (only sensible after the last junction)
    bool sidingTrain = false;  // another train stands on the siding: a missed turn runs into it
};

struct OtherTrain {
    float crossing = 60;   // its line crosses ours this far past the signal
    float angle = 70;      // degrees between the two lines
    float approach = 300;  // its run before the crossing
    float run = 520;       // its run after the crossing
    int coaches = 3;
    float clearance = 90;  // "SignalOn" lies this far past the crossing on its line
};

struct RouteSignal {
    float at = 0;           // the signal; a red one must not be passed
    float warn = 420;       // "Signal Ahead" this far before it
    float trainStart = 300; // the other train starts when we are this far before the signal
    float release = 200;    // the other train hands on this far past the signal
    bool notify = false;    // a notice panel on the approach
    OtherTrain train;
};

struct SpeedBand {
    float at = 0;
    int min = 0;
    int max = 50;
};

struct SpeedBoard {
    float at = 0;
    int limit = 50;  // one of the board values the track knows (180 150 120 100 80 50 20)
};

struct MinimumSpeed {
    float from = 0, to = 0;
    int min = 0;
};

struct Stretch {
    float from = 0, to = 0;
};

struct RouteCrossing {
    float at = 0;
};

// A boat or plane: starts when the train passes `trigger`; its points are places beside the
// line (along, across) in metres, at a height.
struct RouteVehicle {
    enum class Kind { Boat, Plane } kind = Kind::Boat;
    float trigger = 0;
    std::vector<Vec2> points;  // (along, across): across is to the right of the line
    float height = 0;
};

struct RouteHint {
    std::string name;  // the hint trigger's name: "Break_Tutorial", "DragScreen_Tutorial", ...
    float at = 0;
};

struct ScenicCamera {
    float from = 0, to = 0;
    Vec3 offset{30, 12, 0};  // (across, up, along) from the line at `from`
};

// The kind of land a stretch of the line runs through: it shapes the ground, colours it and
// decides what stands on it.
enum class Country { Plains, Coast, Hills, City };

// When in the day the line is driven: it sets the sun and the sky.
enum class TimeOfDay { Day, Dusk };

struct RouteScenery {
    unsigned seed = 1;
    TimeOfDay time = TimeOfDay::Day;
    // The first is the line's own country; any others come by in shorter stretches between.
    std::vector<Country> country{Country::Plains};
    int trees = 120;
    int houses = 12;
    int hills = 8;
    bool water = false;     // a lake beside the line (where a boat sails)
    bool electric = false;  // wires over the line, on masts beside it
    float fog = 0;          // metres at which a morning's mist has closed in; 0: clear air
};

struct Route {
    int level = 0;
    std::string turnPlan = "100";

    float waypointSpacing = 10;  // metres between waypoints; more than any reach distance
    float coachPitch = 21;       // metres from one coach to the next
    float firstCoach = 19.5f;    // metres from the locomotive to the first coach

    Vec3 trackStart{0, 0, 0};
    float trackHeading = 0;
    std::vector<TrackLine::Piece> pieces;

    std::string startStation;
    float startAt = 40;

    std::vector<RouteStation> stations;
    std::vector<RouteJunction> junctions;
    std::vector<RouteSignal> signals;
    std::vector<SpeedBand> speedSchedule;
    std::vector<SpeedBoard> speedBoards;
    std::vector<MinimumSpeed> minimumSpeed;
    std::vector<Stretch> horn, wiper, rain, tunnels;
    std::vector<RouteCrossing> crossings;
    std::vector<RouteVehicle> vehicles;
    std::vector<RouteHint> hints;
    std::vector<ScenicCamera> scenicCameras;
    RouteScenery scenery;

    TrackLine line() const { return TrackLine(trackStart, trackHeading, pieces); }
};

}  // namespace tsim
