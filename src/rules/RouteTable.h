#pragma once
// What the menus and the HUD show about each level's route before a drive.
#include <string>

namespace tsim::rules {

struct RouteDetails {
    const char* from;
    const char* to;
    const char* time;  // the target time, "05:58"
    int stops;
    int signals;
    int hornWiper;     // horn and wiper bonus points on the route
};

inline constexpr int kLevelCount = 12;

// The row of a level 0 to 11, or null.
const RouteDetails* routeDetails(int level);

// The route's name as the menus write it, "Mumbai - Surat"; empty for a level outside the table.
std::string routeName(int level);

}  // namespace tsim::rules
