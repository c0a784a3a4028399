#pragma once
// What the renderer draws around the line: the ground in tiles shaped by the terrain, the rails of the main line and the
// sidings, and trees, houses, hills and water placed from the route's seed, so the same route
// always looks the same. Nothing here takes part in the drive.
namespace tsim {

class LevelContext;

class ScenerySection {
public:
    static void build(LevelContext& level);

    static constexpr float kTrackPiece = 12;  // metres of rail per piece
};

}  // namespace tsim
