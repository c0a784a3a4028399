#pragma once
// A line of track on flat ground: straight pieces and circular arcs laid end to end from a
// start point and heading. Places along it are arc lengths in metres from its start; before the
// start and past the end the line runs on straight along its end tangents, so a coach placed
// behind the start or a waypoint past the end still has a place.
#include <vector>

#include "platform/core/Math.h"

namespace tsim {

class TrackLine {
public:
    // Curvature is 1 / radius, signed: positive bends right (the heading grows), negative left,
    // 0 is straight.
    struct Piece {
        float length = 0;
        float curvature = 0;
    };

    TrackLine() = default;
    // Heading in degrees from +Z toward +X.
    TrackLine(const Vec3& start, float headingDegrees, std::vector<Piece> pieces);

    float length() const { return length_; }
    Vec3 pointAt(float s) const;
    Vec3 directionAt(float s) const;  // unit, horizontal
    Vec3 rightAt(float s) const;      // unit, horizontal, to the right of the direction
    float headingAt(float s) const;   // degrees

    // The place on the line nearest to a point, searched over [from, to] (the whole line by
    // default), and how far the point lies from it.
    struct Nearest {
        float s = 0;
        float distance = 0;
    };
    Nearest nearest(const Vec3& point) const;
    Nearest nearest(const Vec3& point, float from, float to) const;

    static Vec3 direction(float headingRadians);
    static Vec3 right(float headingRadians);

private:
    struct Start {
        float s;
        Vec3 point;
        float heading;  // radians
    };
    size_t pieceAt(float s) const;

    std::vector<Piece> pieces_;
    std::vector<Start> starts_;  // one per piece, and one for the end of the line
    float length_ = 0;
};

}  // namespace tsim
