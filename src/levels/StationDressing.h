#pragma once
// What makes a platform a station: a building with the station's name on it, a canopy over the
// back of the platform, benches, lamps, a name board facing the arriving train, and a few
// houses behind the station. The canopy and the building stand on the part of the platform
// the train has passed when it stops, so that the chase view ahead stays open.
#include <string>

namespace tsim {

class LevelContext;

class StationDressing {
public:
    // `platform`: the platform's instance (its +x edge faces the track); `side`: -1 left of
    // the line, +1 right; `s`: the platform's middle along the line.
    static void build(LevelContext& level, const std::string& platform, const std::string& name, float s, int side,
                      int index);
};

}  // namespace tsim
