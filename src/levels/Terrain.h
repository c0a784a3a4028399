#pragma once
// The land a level's line runs through: how high the ground stands and which country it is at
// any point. The ground is level under the track and everything placed beside it, and rises or
// falls into its country's relief further out, so the line runs on embankments and through
// cuttings; far off, ridges make a horizon. The route's seed gives the same land everywhere.
#include <vector>

#include "levels/Route.h"
#include "levels/RouteGeometry.h"

namespace tsim {

class Terrain {
public:
    static constexpr float kGround = -0.05f;     // the level ground under the track bed
    static constexpr float kWaterLevel = -1.2f;  // the sea and the ponds
    static constexpr float kLevelWithin = 25;    // metres from the track (or a thing by it) kept level
    static constexpr float kReliefFrom = 110;    // metres where the country's full relief begins
    static constexpr float kRiverBed = -3.6f;    // the bottom of a river's channel
    static constexpr float kRiverSpan = 50;      // metres either side of a river's middle its bridge reaches

    // `groundPlaces`: where things stand that the ground must stay level under.
    Terrain(const Route& route, const RouteGeometry& geometry, const std::vector<Vec3>& groundPlaces);

    float heightAt(float x, float z) const;
    // The country of the stretch of line nearest to the point.
    Country countryAt(float x, float z) const;
    // Metres to the main line (capped far out).
    float distanceToLine(float x, float z) const;
    // Where a point lies by the main line: metres along it to the point nearest (worked out
    // between the line's samples, so it moves smoothly with the point) and metres off it.
    struct ByLine {
        float s;
        float distance;
    };
    ByLine byLine(float x, float z) const;
    // A number in 0..1 fixed for a place and the route: for choosing fields and colours.
    float pick(int i, int k) const;

    // Weights of the countries at `s` metres along the line: a stretch's own country, blended
    // into the next over a short way so that hills do not end in a wall.
    struct Share {
        Country country;
        float weight;
    };
    std::vector<Share> countriesAt(float s) const;

    // Where a river crosses the line (on a bridge): its middle under the line and the way it runs.
    struct River {
        float s;       // metres along the line
        float x, z;    // the crossing
        float dx, dz;  // along the river (unit), square to the line there
    };
    const std::vector<River>& rivers() const { return rivers_; }
    // Whether a river's valley reaches the point: there the ground is carved down to its water.
    bool inRiverValley(float x, float z) const;

private:
    struct LinePoint {
        float x, z;    // where
        float dx, dz;  // heading (unit)
        float s;       // metres along
    };
    struct Nearest {
        const LinePoint* point = nullptr;
        float distance = 1e9f;
        float across = 0;  // to the right of the line (negative: left)
    };
    Nearest nearestOnLine(float x, float z) const;
    float along(const Nearest& n, float x, float z) const;  // metres along the line, between its samples
    float levelDistance(float x, float z) const;
    float reliefOf(Country c, float x, float z, float across) const;
    float noise(float x, float z) const;  // smooth, about -1..1
    // Rivers at places where nothing stands beside the line and the line does not come back by.
    void chooseRivers(const RouteGeometry& geometry, const std::vector<Vec3>& groundPlaces);
    float riverCut(const River& r, float x, float z) const;  // 0..1: how far the ground is carved down

    const Route& route_;
    std::vector<LinePoint> line_;
    // Level places in a grid of square cells, for the distance to the nearest.
    static constexpr float kCell = 64;
    std::vector<std::vector<Vec2>> cells_;
    float originX_ = 0, originZ_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<Stretch> tunnels_;
    struct Lake {
        float x0, z0, x1, z1;
    };
    std::vector<Lake> lakes_;
    std::vector<River> rivers_;
    unsigned seed_;
    float seaSide_;  // +1: the sea lies right of the line; -1: left
};

}  // namespace tsim
