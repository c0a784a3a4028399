#pragma once
// Whether a route makes a level that can be driven: places in order and on the line, a turn plan
// that the locomotive and the coaches both know with one junction per turn on the right side,
// sidings clear of the main line, waypoints further apart than any reach, and speed bands that a
// careful driver can keep (overlapping from one band to the next, no minimum where the train must
// brake to a stop). Each problem names the route file and the value at fault.
#include <string>

namespace tsim {

struct Route;
class RouteGeometry;
class KmModel;
class ContentReport;

class RouteChecks {
public:
    static void run(const Route& route, const RouteGeometry& geometry, const KmModel& km, ContentReport& report,
                    const std::string& routeFile);

    // Margins the checks use.
    static constexpr float kSidingClearance = 14;  // siding triggers from the main line
    static constexpr float kJunctionKeepClear = 70;  // no main-line trigger this close past a junction
    static constexpr float kStopMargin = 60;       // a stop's braking stretch starts this much earlier
    static constexpr float kSignalStopBefore = 30;  // where a driver waits at a red signal
};

}  // namespace tsim
