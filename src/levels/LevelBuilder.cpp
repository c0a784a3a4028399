#include "levels/LevelBuilder.h"

#include "levels/ControlSection.h"
#include "levels/HudSection.h"
#include "levels/LookAroundSection.h"
#include "levels/JunctionSection.h"
#include "levels/KmModel.h"
#include "levels/LevelContext.h"
#include "levels/LineEventsSection.h"
#include "levels/RouteChecks.h"
#include "levels/RouteGeometry.h"
#include "levels/RouteLimits.h"
#include "levels/ScenerySection.h"
#include "levels/SignalSection.h"
#include "levels/StationSection.h"
#include "levels/TrainSection.h"

namespace tsim {

nlohmann::json LevelBuilder::build(const Route& authored, ContentReport& report, const std::string& routeFile) {
    const Route route = RouteLimits::apply(authored, report, routeFile);
    const RouteGeometry geometry(route);
    const KmModel km(route, geometry);
    RouteChecks::run(route, geometry, km, report, routeFile);

    LevelContext level(route, geometry);
    TrainSection::build(level);
    StationSection::build(level);
    TrainSection::buildSounds(level);
    JunctionSection::build(level);
    SignalSection::build(level);
    LineEventsSection::build(level, km);
    ScenerySection::build(level);
    // Last: these point at what the sections above made.
    HudSection::build(level);
    LookAroundSection::build(level);
    ControlSection::build(level);
    return level.doc.takeDocument();
}

}  // namespace tsim
