#pragma once
// Everything else the train meets along the line: the speed schedule (turned into km marks),
// speed boards, minimum-speed stretches, horn and wiper bonus windows, rain, tunnels, level
// crossings, boats and planes, first-drive hints and scenic cameras.
namespace tsim {

class LevelContext;
class KmModel;

class LineEventsSection {
public:
    static void build(LevelContext& level, const KmModel& km);
};

}  // namespace tsim
