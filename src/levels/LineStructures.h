#pragma once
// What the line itself is carried and fed by: a bridge wherever a river runs under it, and on
// an electric line the masts beside the track with the wire over it.
namespace tsim {

class LevelContext;
class Terrain;

class LineStructures {
public:
    static void build(LevelContext& level, const Terrain& terrain);
};

}  // namespace tsim
