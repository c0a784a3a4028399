/*
 * Turns a list of straight and curved pieces into places and headings by arc length. The
 * constructor walks the pieces once and stores the arc length, point and heading at which each
 * begins, plus a closing entry for the end. Queries find the piece by binary search and work from
 * its stored start, so error does not build up with each call. Headings are radians inside and
 * degrees at the public queries. The nearest-place search has no closed form here: it samples
 * `pointAt`.
 */
#include "levels/TrackLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tsim {

namespace {
// Multiply to get degrees from radians, divide for the reverse.
constexpr float kDegrees = 180.0f / math::kPi;
// At this limit the radius is 10,000 km, where a float centre resolves only about a metre and
// would spoil the point.
constexpr float kStraightEnough = 1e-7f;  // curvature below this is drawn as a straight piece
}  // namespace

// Heading 0 faces +Z and a quarter turn faces +X.
Vec3 TrackLine::direction(float heading) { return Vec3(std::sin(heading), 0, std::cos(heading)); }
Vec3 TrackLine::right(float heading) { return Vec3(std::cos(heading), 0, -std::sin(heading)); }

TrackLine::TrackLine(const Vec3& start, float headingDegrees, std::vector<Piece> pieces) : pieces_(std::move(pieces)) {
    Vec3 p = start;
    float h = headingDegrees / kDegrees;
    float s = 0;
    for (const Piece& piece : pieces_) {
        starts_.push_back(Start{s, p, h});
        // A negative length counts as 0, so the stored starts never decrease, which the binary
        // search relies on.
        const float len = std::max(piece.length, 0.0f);
        if (std::abs(piece.curvature) < kStraightEnough) {
            p += direction(h) * len;
        } else {
            const float r = 1.0f / piece.curvature;
            // The radius keeps its sign, so a left bend puts the centre on the left. The centre
            // must be found before the heading changes. From the origin at heading 0, curvature
            // 0.01 over 157.08 m gives centre (100, 0, 0) and ends at (100, 0, 100).
            const Vec3 centre = p + right(h) * r;
            h += piece.curvature * len;
            p = centre - right(h) * r;
        }
        s += len;
    }
    starts_.push_back(Start{s, p, h});
    length_ = s;
}

// Leaves the closing entry out of the search, so the result indexes a real piece. Callers first
// deal with places outside the line.
size_t TrackLine::pieceAt(float s) const {
    // The last piece whose start is at or before s.
    auto it = std::upper_bound(starts_.begin(), starts_.end() - 1, s, [](float v, const Start& st) { return v < st.s; });
    return it == starts_.begin() ? 0 : static_cast<size_t>(it - starts_.begin()) - 1;
}

Vec3 TrackLine::pointAt(float s) const {
    // A default-constructed line has no starts at all.
    if (starts_.empty()) return Vec3(0);
    const Start& first = starts_.front();
    if (s <= 0 || pieces_.empty()) return first.point + direction(first.heading) * s;
    if (s >= length_) {
        const Start& end = starts_.back();
        return end.point + direction(end.heading) * (s - length_);
    }
    const size_t i = pieceAt(s);
    const Start& st = starts_[i];
    const float u = s - st.s;
    const float k = pieces_[i].curvature;
    if (std::abs(k) < kStraightEnough) return st.point + direction(st.heading) * u;
    const float r = 1.0f / k;
    const Vec3 centre = st.point + right(st.heading) * r;
    return centre - right(st.heading + k * u) * r;
}

// Not wrapped to one turn: a line that keeps bending right can pass 360.
float TrackLine::headingAt(float s) const {
    if (starts_.empty()) return 0;
    if (s <= 0 || pieces_.empty()) return starts_.front().heading * kDegrees;
    if (s >= length_) return starts_.back().heading * kDegrees;
    const size_t i = pieceAt(s);
    return (starts_[i].heading + pieces_[i].curvature * (s - starts_[i].s)) * kDegrees;
}

Vec3 TrackLine::directionAt(float s) const { return direction(headingAt(s) / kDegrees); }
Vec3 TrackLine::rightAt(float s) const { return right(headingAt(s) / kDegrees); }

TrackLine::Nearest TrackLine::nearest(const Vec3& point) const { return nearest(point, 0, length_); }

TrackLine::Nearest TrackLine::nearest(const Vec3& point, float from, float to) const {
    // A coarse walk finds the best stretch, a fine one the place within it. The walk keeps near
    // the line: far beyond its ends it only runs on straight, and steps would stop adding up.
    constexpr float kCoarse = 2.0f;
    constexpr float kBeyond = 1000.0f;
    from = std::clamp(from, -kBeyond, length_ + kBeyond);
    // Uses the clamped `from` as its lower bound, so a reversed range shrinks to a single place.
    to = std::clamp(to, from, length_ + kBeyond);
    Nearest best{from, std::numeric_limits<float>::max()};
    auto consider = [&](float s) {
        const Vec3 d = pointAt(s) - point;
        const float dist = std::sqrt(d.x * d.x + d.z * d.z);
        if (dist < best.distance) best = Nearest{s, dist};
    };
    for (float s = from; s < to; s += kCoarse) consider(s);
    // The walk can step over the end, so it is tested separately.
    consider(to);
    // The fine walk covers one coarse step either side, kept inside the range. Its 0.05 m steps
    // set the precision, and on a tie the place found first stays.
    const float lo = std::max(from, best.s - kCoarse), hi = std::min(to, best.s + kCoarse);
    for (float s = lo; s <= hi; s += 0.05f) consider(s);
    return best;
}

}  // namespace tsim
