#pragma once
// The player's train: the locomotive with its route follower, trigger collider "Train", body
// "Engine_New", driving cameras and the coaches' places; eight coaches with their followers;
// and the waypoint arrays of every follower.
namespace tsim {

class LevelContext;

class TrainSection {
public:
    static void build(LevelContext& level);
    // The train's own sounds; after the stations, whose names they announce.
    static void buildSounds(LevelContext& level);
};

}  // namespace tsim
