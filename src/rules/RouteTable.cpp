/*
 * Holds the fixed route table and looks rows up by level. The level is the row's position, so
 * reordering the rows would give levels other routes.
 */
#include "rules/RouteTable.h"

#include <array>
#include <cstddef>

namespace tsim::rules {

namespace {
constexpr std::array<RouteDetails, kLevelCount> kRoutes{{
    {"Mumbai", "Surat", "00:40", 2, 0, 2},
    {"Surat", "Ahmedabad", "01:30", 3, 1, 5},
    {"Ahmedabad", "Mumbai", "05:30", 4, 0, 7},
    {"Pune", "Bhusaval", "04:50", 3, 1, 5},
    {"Bhusaval", "Howrah", "04:40", 4, 2, 8},
    {"Howrah", "Pune", "05:28", 6, 3, 9},
    {"Delhi", "Ahmedabad", "05:58", 3, 1, 5},
    {"Ahmedabad", "Mumbai", "05:37", 4, 2, 7},
    {"Mumbai", "Delhi", "06:26", 6, 2, 8},
    {"Chennai", "Nagpur", "07:10", 3, 1, 6},
    {"Nagpur", "Nizamuddin", "05:37", 4, 2, 8},
    {"Nizamuddin", "Chennai", "06:26", 6, 3, 11},
}};
}  // namespace

const RouteDetails* routeDetails(int level) {
    // The negative test has to precede the cast to an unsigned index. Returned pointers refer to
    // static data and must not be freed.
    if (level < 0 || level >= kLevelCount) return nullptr;
    return &kRoutes[static_cast<std::size_t>(level)];
}

std::string routeName(int level) {
    const RouteDetails* r = routeDetails(level);
    // The first part is made a std::string because two plain C strings cannot be joined with +.
    return r ? std::string(r->from) + " - " + r->to : std::string();
}

}  // namespace tsim::rules
