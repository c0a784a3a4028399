#pragma once
// The start and the stations: each stop zone "TrainEndPoint" with its stop marker, the resting
// point a resumed drive starts from, the station camera, the station sound switches, the
// "Complet" trigger before the last stop, and the platforms.
namespace tsim {

class LevelContext;

class StationSection {
public:
    static void build(LevelContext& level);
};

}  // namespace tsim
