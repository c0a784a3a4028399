#include "levels/Terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>

#include "platform/core/HashMix.h"

namespace tsim {

namespace {

constexpr float kSample = 40;           // metres between the points the line is known by
constexpr float kStretch = 1400;        // metres of line in one country
constexpr float kCountryBlend = 350;    // metres over which one country becomes the next
constexpr float kHorizonFrom = 520;     // metres from the line where the far ridges begin
constexpr float kHorizonFull = 1150;
constexpr float kTunnelHill = 16;       // metres the hill over a tunnel stands above the line
constexpr float kTunnelWidth = 20;      // half the width of the tunnel's walls
constexpr float kTunnelSlope = 150;     // metres the hill takes to come down to its country
constexpr float kRiverWater = 5;        // metres either side of a river's middle at its full depth
constexpr float kRiverValley = 30;      // metres from its middle where the land comes down to it
constexpr float kRiverReach = 1000;     // metres up and down stream from the line, where it fades out
constexpr float kRiverEvery = 4500;     // metres of line for each river

float smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float unit(unsigned seed, int i, int k) {
    const std::uint32_t h = hashMix(seed * 0x9e3779b9u ^ hashMix(static_cast<std::uint32_t>(i) * 0x85ebca6bu ^
                                                         hashMix(static_cast<std::uint32_t>(k) * 0xc2b2ae35u)));
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// Value noise on a unit grid, smoothly interpolated: -1..1.
float valueNoise(unsigned seed, float x, float z) {
    const float fx = std::floor(x), fz = std::floor(z);
    const int i = static_cast<int>(fx), k = static_cast<int>(fz);
    const float tx = x - fx, tz = z - fz;
    const float sx = tx * tx * (3 - 2 * tx), sz = tz * tz * (3 - 2 * tz);
    auto v = [&](int di, int dk) { return unit(seed, i + di, k + dk) * 2 - 1; };
    const float a = v(0, 0) + (v(1, 0) - v(0, 0)) * sx;
    const float b = v(0, 1) + (v(1, 1) - v(0, 1)) * sx;
    return a + (b - a) * sz;
}

}  // namespace

Terrain::Terrain(const Route& route, const RouteGeometry& geometry, const std::vector<Vec3>& groundPlaces)
    : route_(route), tunnels_(route.tunnels), seed_(route.scenery.seed), seaSide_(route.scenery.seed % 2 ? 1.0f : -1.0f) {
    const TrackLine& main = geometry.main();
    for (float s = -200; s <= main.length() + 200; s += kSample) {
        const Vec3 p = main.pointAt(s), d = main.directionAt(s);
        line_.push_back({p.x, p.z, d.x, d.z, s});
    }

    // Everything the ground stays level under: the main line, its sidings, and what stands by them.
    std::vector<Vec2> level;
    for (float s = -120; s <= main.length() + 120; s += 8) level.push_back({main.pointAt(s).x, main.pointAt(s).z});
    for (const Siding& siding : geometry.sidings())
        for (float u = 0; u <= siding.line.length(); u += 8) level.push_back({siding.line.pointAt(u).x, siding.line.pointAt(u).z});
    for (const Vec3& p : groundPlaces) level.push_back({p.x, p.z});

    float x0 = 1e9f, z0 = 1e9f, x1 = -1e9f, z1 = -1e9f;
    for (const Vec2& p : level) {
        x0 = std::min(x0, p.x), z0 = std::min(z0, p.y), x1 = std::max(x1, p.x), z1 = std::max(z1, p.y);
    }
    originX_ = x0 - kCell, originZ_ = z0 - kCell;
    columns_ = static_cast<int>((x1 - originX_) / kCell) + 2;
    rows_ = static_cast<int>((z1 - originZ_) / kCell) + 2;
    cells_.assign(static_cast<size_t>(columns_) * rows_, {});
    for (const Vec2& p : level) {
        const int i = static_cast<int>((p.x - originX_) / kCell), k = static_cast<int>((p.y - originZ_) / kCell);
        cells_[static_cast<size_t>(k) * columns_ + i].push_back(p);
    }

    // A boat's lake: the ground stays under its water.
    for (const RouteVehicle& v : route.vehicles) {
        if (v.kind != RouteVehicle::Kind::Boat || v.points.empty()) continue;
        Lake lake{1e9f, 1e9f, -1e9f, -1e9f};
        for (const Vec2& q : v.points) {
            const Vec3 p = main.pointAt(q.x) + main.rightAt(q.x) * q.y;
            lake.x0 = std::min(lake.x0, p.x), lake.z0 = std::min(lake.z0, p.z);
            lake.x1 = std::max(lake.x1, p.x), lake.z1 = std::max(lake.z1, p.z);
        }
        constexpr float kShore = 55;  // the water reaches 35 m past the boat's path; the bank a little more
        lakes_.push_back({lake.x0 - kShore, lake.z0 - kShore, lake.x1 + kShore, lake.z1 + kShore});
    }
    chooseRivers(geometry, groundPlaces);
}

void Terrain::chooseRivers(const RouteGeometry& geometry, const std::vector<Vec3>& groundPlaces) {
    const TrackLine& main = geometry.main();
    const float length = main.length();
    std::vector<Stretch> busy = tunnels_;
    auto keepClear = [&](float at, float by) { busy.push_back({at - by, at + by}); };
    keepClear(route_.startAt, 280);
    for (const RouteStation& st : route_.stations) keepClear(st.at, 280);
    for (const RouteCrossing& c : route_.crossings) keepClear(c.at, 220);
    for (const RouteJunction& j : route_.junctions) keepClear(j.at, 200);
    for (Stretch& t : busy)
        if (t.to - t.from > 400) t.from -= 250, t.to += 250;  // a tunnel's hill
    const int wanted = std::max(1, static_cast<int>(length / kRiverEvery));
    for (int attempt = 0; attempt < 40 && static_cast<int>(rivers_.size()) < wanted; ++attempt) {
        const float s = 300 + (length - 600) * unit(seed_ + 31, attempt, 0);
        if (length < 800) break;
        bool ok = true;
        for (const Stretch& b : busy) ok = ok && (s < b.from || s > b.to);
        for (const River& r : rivers_) ok = ok && std::abs(r.s - s) > 1500;
        // A straight stretch, so the bridge lies along it.
        ok = ok && std::abs(std::remainder(main.headingAt(s + 60) - main.headingAt(s - 60), 360.0f)) < 6;
        if (!ok) continue;
        const Vec3 p = main.pointAt(s), d = main.directionAt(s);
        const River river{s, p.x, p.z, d.z, -d.x};
        // Nothing standing in the river's valley but the line itself at the bridge (no signal,
        // board or house), and no siding through it.
        for (const Vec3& g : groundPlaces) {
            if (!ok) break;
            if (riverCut(river, g.x, g.z) == 0) continue;
            ok = glm::distance(Vec2(g.x, g.z), Vec2(p.x, p.z)) < 130 && main.nearest(g, s - 200, s + 200).distance < 1.5f;
        }
        for (const Siding& siding : geometry.sidings())
            for (float u = 0; ok && u <= siding.line.length(); u += 10)
                ok = riverCut(river, siding.line.pointAt(u).x, siding.line.pointAt(u).z) == 0;
        // The line must not meet the river again elsewhere.
        for (const LinePoint& q : line_) {
            if (!ok) break;
            if (std::abs(q.s - s) < 160) continue;
            ok = riverCut(river, q.x, q.z) == 0;
        }
        if (ok) rivers_.push_back(river);
    }
}

float Terrain::riverCut(const River& r, float x, float z) const {
    const float ox = x - r.x, oz = z - r.z;
    const float t = ox * r.dx + oz * r.dz;  // up or down stream
    if (std::abs(t) > kRiverReach) return 0;
    // Square across the line under the bridge, winding further off.
    const float wind = 40 * (valueNoise(seed_ + 17, t / 300, 0.5f) - valueNoise(seed_ + 17, 0, 0.5f)) * smoothstep(60, 300, std::abs(t));
    const float u = std::abs(ox * r.dz - oz * r.dx - wind);
    return (1 - smoothstep(kRiverWater, kRiverValley, u)) * (1 - smoothstep(kRiverReach * 0.7f, kRiverReach, std::abs(t)));
}

bool Terrain::inRiverValley(float x, float z) const {
    for (const River& r : rivers_)
        if (riverCut(r, x, z) > 0) return true;
    return false;
}

float Terrain::pick(int i, int k) const { return unit(seed_ + 7, i, k); }

float Terrain::noise(float x, float z) const {
    return 0.6f * valueNoise(seed_, x, z) + 0.3f * valueNoise(seed_ + 1, x * 2.1f, z * 2.1f) +
           0.1f * valueNoise(seed_ + 2, x * 4.3f, z * 4.3f);
}

Terrain::Nearest Terrain::nearestOnLine(float x, float z) const {
    Nearest best;
    float bestSq = 1e18f;
    for (const LinePoint& p : line_) {
        const float dx = x - p.x, dz = z - p.z, d2 = dx * dx + dz * dz;
        if (d2 < bestSq) {
            bestSq = d2;
            best.point = &p;
        }
    }
    if (!best.point) return best;
    best.distance = std::sqrt(bestSq);
    // Right of the heading, in this left-handed space: (dz, -dx).
    best.across = (x - best.point->x) * best.point->dz - (z - best.point->z) * best.point->dx;
    return best;
}

float Terrain::distanceToLine(float x, float z) const { return nearestOnLine(x, z).distance; }

Terrain::ByLine Terrain::byLine(float x, float z) const {
    const Nearest n = nearestOnLine(x, z);
    return {n.point ? along(n, x, z) : 0, n.distance};
}

float Terrain::along(const Nearest& n, float x, float z) const {
    // Along the piece of line to the sample before or after, whichever the point lies by.
    const size_t i = static_cast<size_t>(n.point - line_.data());
    float s = n.point->s;
    const float forward = (x - n.point->x) * n.point->dx + (z - n.point->z) * n.point->dz;
    const LinePoint* other = forward >= 0 ? (i + 1 < line_.size() ? &line_[i + 1] : nullptr) : (i > 0 ? &line_[i - 1] : nullptr);
    if (other) {
        const float px = other->x - n.point->x, pz = other->z - n.point->z, length2 = px * px + pz * pz;
        if (length2 > 0) {
            const float t = std::clamp(((x - n.point->x) * px + (z - n.point->z) * pz) / length2, 0.0f, 1.0f);
            s += (other->s - n.point->s) * t;
        }
    }
    return s;
}

float Terrain::levelDistance(float x, float z) const {
    const int ci = static_cast<int>(std::floor((x - originX_) / kCell)), ck = static_cast<int>(std::floor((z - originZ_) / kCell));
    const int reach = static_cast<int>(std::ceil(kReliefFrom / kCell));
    float best = kReliefFrom * kReliefFrom;
    for (int k = std::max(0, ck - reach); k <= std::min(rows_ - 1, ck + reach); ++k)
        for (int i = std::max(0, ci - reach); i <= std::min(columns_ - 1, ci + reach); ++i)
            for (const Vec2& p : cells_[static_cast<size_t>(k) * columns_ + i]) {
                const float dx = x - p.x, dz = z - p.y;
                best = std::min(best, dx * dx + dz * dz);
            }
    return std::sqrt(best);
}

std::vector<Terrain::Share> Terrain::countriesAt(float s) const {
    const std::vector<Country>& list = route_.scenery.country;
    // The line's own country twice as often as each other one: A A B A A C …
    auto of = [&](int stretch) {
        if (list.size() < 2 || stretch < 0 || stretch % 3 != 2) return list.front();
        return list[1 + static_cast<size_t>(stretch / 3) % (list.size() - 1)];
    };
    const int k = static_cast<int>(std::floor(s / kStretch));
    const float into = s - static_cast<float>(k) * kStretch;
    const float toNext = smoothstep(kStretch - kCountryBlend / 2, kStretch + kCountryBlend / 2, into);
    const float fromLast = 1 - smoothstep(-kCountryBlend / 2, kCountryBlend / 2, into);
    std::vector<Share> out{{of(k), 1 - toNext - fromLast}};
    if (toNext > 0) out.push_back({of(k + 1), toNext});
    if (fromLast > 0) out.push_back({of(k - 1), fromLast});
    return out;
}

Country Terrain::countryAt(float x, float z) const {
    const Nearest n = nearestOnLine(x, z);
    if (!n.point) return route_.scenery.country.front();
    Country best = route_.scenery.country.front();
    float weight = -1;
    for (const Share& share : countriesAt(n.point->s))
        if (share.weight > weight) best = share.country, weight = share.weight;
    return best;
}

float Terrain::reliefOf(Country c, float x, float z, float across) const {
    switch (c) {
        case Country::Plains: return 2.6f * noise(x / 320, z / 320);
        case Country::City: return 1.2f * noise(x / 260, z / 260);
        case Country::Hills: {
            const float n = noise(x / 430, z / 430);
            return 7 + 20 * n + 9 * std::abs(noise(z / 170 + 40, x / 170 + 40));
        }
        case Country::Coast: {
            // Low land that falls into the sea on one side of the line.
            const float toSea = smoothstep(90, 280, across * seaSide_);
            return 2.2f * noise(x / 300, z / 300) + 0.8f - toSea * 8.5f;
        }
    }
    return 0;
}

float Terrain::heightAt(float x, float z) const {
    const Nearest n = nearestOnLine(x, z);
    if (!n.point) return kGround;
    float relief = 0, far = 0;
    // Where one country becomes the next, the share of each follows the point smoothly.
    for (const Share& share : countriesAt(along(n, x, z))) {
        relief += share.weight * reliefOf(share.country, x, z, n.across);
        // Ridges on the horizon: high behind hills, low behind the town, none out at sea.
        const float ridge = share.country == Country::Hills  ? 95
                            : share.country == Country::City  ? 30
                            : share.country == Country::Coast ? (n.across * seaSide_ > 0 ? 0 : 45)
                                                              : 55;
        far += share.weight * ridge;
    }
    const float d = levelDistance(x, z);
    float h = kGround + smoothstep(kLevelWithin, kReliefFrom, d) * relief;
    h += smoothstep(kHorizonFrom, kHorizonFull, n.distance) * far * (0.55f + 0.45f * noise(x / 700 + 11, z / 700 + 11));

    // A hill stands over each tunnel, its portals cut into it.
    for (const Stretch& t : tunnels_) {
        const float along = std::min(n.point->s - t.from, t.to - n.point->s);
        if (along < -kTunnelSlope || std::abs(n.across) < kTunnelWidth) continue;
        const float hill = kTunnelHill * smoothstep(-kTunnelSlope, 0, along) *
                           (1 - smoothstep(kTunnelWidth, kTunnelWidth + kTunnelSlope, std::abs(n.across)));
        h = std::max(h, hill);
    }
    for (const Lake& lake : lakes_)
        if (x > lake.x0 && x < lake.x1 && z > lake.z0 && z < lake.z1) h = std::min(h, -0.6f);
    for (const River& r : rivers_)
        if (const float cut = riverCut(r, x, z); cut > 0) h += (kRiverBed - h) * cut;
    return h;
}

}  // namespace tsim
