#pragma once
// A route file is content, and content can be wrong in ways that would make the builder run for
// ever or fill the memory (a line of a million kilometres, a billion trees). Before building, the
// route's sizes are held within limits no level comes near; each value cut back is reported.
#include <string>

namespace tsim {

struct Route;
class ContentReport;

struct RouteLimits {
    static constexpr float kMaxLineLength = 60000;  // metres
    static constexpr float kMinSpacing = 1;
    static constexpr int kMaxScenery = 2000;         // trees, houses or hills
    static constexpr float kMaxOtherLine = 5000;     // an other train's approach or run
    static constexpr int kMaxOtherCoaches = 8;
    static constexpr float kMaxSiding = 2000;
    static constexpr float kMaxOffLine = 1000;       // metres a place may lie beyond the line's ends

    // The route as it will be built; what had to change is in the report.
    static Route apply(const Route& route, ContentReport& report, const std::string& routeFile);
};

}  // namespace tsim
