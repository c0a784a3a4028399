#include "platform/backends/gl/SpritePictures.h"

#include <array>

namespace tsim::gl {

namespace {

using namespace sdf;

// The palette: a few colours shared by the pictures, so they look like one set.
constexpr Color kWhite{1, 1, 1, 1};
// Gold pictures are built from three shades: the dark one for rims and struck marks, this one for
// faces and the light one for shines.
constexpr Color kGold{1.0f, 0.78f, 0.18f, 1};
constexpr Color kGoldDark{0.8f, 0.5f, 0.06f, 1};
constexpr Color kGoldLight{1.0f, 0.95f, 0.62f, 1};
constexpr Color kInk{0.13f, 0.13f, 0.16f, 1};
constexpr Color kSteel{0.72f, 0.75f, 0.8f, 1};
constexpr Color kSteelLight{0.86f, 0.88f, 0.92f, 1};
constexpr Color kSteelDark{0.45f, 0.48f, 0.54f, 1};
// Alpha is 1 here too, so a window layer covers the body colour under it instead of tinting it.
constexpr Color kGlass{0.2f, 0.32f, 0.45f, 1};
constexpr Color kRed{0.88f, 0.2f, 0.16f, 1};
constexpr Color kRedDark{0.6f, 0.1f, 0.08f, 1};
constexpr Color kGreen{0.28f, 0.78f, 0.32f, 1};
constexpr Color kBlue{0.2f, 0.48f, 0.9f, 1};
constexpr Color kBlueLight{0.55f, 0.8f, 1.0f, 1};
constexpr Color kYellow{1.0f, 0.82f, 0.12f, 1};
constexpr Color kCream{0.98f, 0.93f, 0.8f, 1};
constexpr Color kTan{0.85f, 0.72f, 0.5f, 1};
constexpr Color kBronze{0.86f, 0.55f, 0.3f, 1};
constexpr Color kBronzeDark{0.55f, 0.32f, 0.14f, 1};
constexpr Color kNavy{0.12f, 0.19f, 0.38f, 1};
constexpr Color kSlate{0.22f, 0.25f, 0.3f, 1};

// ---- shapes used by more than one picture ----

float arrowRight(P p) {
    // The shaft ends at x = 0.1, past the head's base at 0.05. Shapes that merely touch have
    // distance zero along their join, and that would bake as an edge running across the arrow.
    return std::min(polygon(p, {{0.05f, -0.8f}, {0.85f, 0}, {0.05f, 0.8f}}), box(p, {-0.35f, 0}, {0.45f, 0.25f}));
}

// The centre sits 0.04 below the given origin, because a star with one point up reaches further up
// than down. With outer 0.92 the top tip is at y = 0.88 and the two lower tips are near -0.78. The
// quarter turn brings the upward tip onto +X, where repeatAround centres its first sector.
float star(P p, float outer, float inner) {
    // The five points by symmetry: fold into one tenth of the turn and test one edge.
    p = rotate(p - P(0, -0.04f), kPi / 2);
    // Each point now lies within 36 degrees either side of +X, and dropping the sign of y folds
    // that in half. What is left holds a single edge, from a tip to the notch beside it.
    p = repeatAround(p, 5);
    p.y = std::abs(p.y);
    const P tip(outer, 0), notch = P(std::cos(kPi / 5), std::sin(kPi / 5)) * inner;
    const P e = notch - tip, w = p - tip;
    const P b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    const float side = e.x * w.y - e.y * w.x;  // > 0 on the centre's side of the edge
    // The length is the distance to the nearest point of the edge; the cross product only supplies
    // the sign, negative inside.
    return glm::length(b) * (side > 0 ? -1.0f : 1.0f);
}
float bigStar(P p) { return star(p, 0.92f, 0.4f); }

float speaker(P p) {
    // The box ends at x = -0.4 and the cone starts at -0.45, so they overlap and join without a
    // line between them.
    return std::min(roundBox(p, {-0.6f, 0}, {0.2f, 0.24f}, 0.05f),
                    polygon(p, {{-0.45f, -0.24f}, {-0.05f, -0.62f}, {-0.05f, 0.62f}, {-0.45f, 0.24f}}));
}

float notes(P p) {
    // Turning the point by 0.4 tilts the note heads, and multiplying y by 1.45 flattens them to
    // about 0.17 above and below their centres. The value then changes up to 1.45 times as fast as
    // true distance, just within the 1.5 that the bake allows for.
    const P a = rotate(p - P(-0.42f, -0.55f), 0.4f), b = rotate(p - P(0.48f, -0.4f), 0.4f);
    const float heads = std::min(glm::length(a * P(1, 1.45f)) - 0.24f, glm::length(b * P(1, 1.45f)) - 0.24f);
    const float stems = std::min(rect(p, {-0.26f, -0.55f}, {-0.14f, 0.62f}), rect(p, {0.64f, -0.4f}, {0.76f, 0.78f}));
    const float beam = polygon(p, {{-0.26f, 0.42f}, {0.76f, 0.58f}, {0.76f, 0.85f}, {-0.26f, 0.69f}});
    return std::min({heads, stems, beam});
}

// A slash from top left to bottom right with a clear gap round it, over a one-colour icon.
float struckThrough(float icon, P p) {
    // The icon is first cut by the slash grown by 0.1, then the slash itself is added. The strip
    // removed is 0.18 either side of the line and the slash fills 0.08 of that, leaving a gap of
    // 0.1, or 3.6 pixels at 36 to the unit. In one colour that gap is all that separates the two.
    const float slash = segment(p, {-0.85f, 0.85f}, {0.85f, -0.85f}, 0.08f);
    return std::min(std::max(icon, -(slash - 0.1f)), slash);
}

// The rail every train and coach stands on.
float rail(P p) { return rect(p, {-2.0f, -0.98f}, {2.0f, -0.9f}); }

// ---- the pictures, one function per layer ----

// Coin: a gold disc with a raised rim, a star struck in it and a shine.
float coinRim(P p) { return circle(p, {0, 0}, 0.9f); }
float coinFace(P p) { return circle(p, {0, 0}, 0.74f); }
float coinMarks(P p) { return std::min(ring(p, {0, 0}, 0.6f, 0.04f), star(p, 0.42f, 0.18f)); }
// The arc runs from radius 0.785 to 0.855, inside the dark band between the face at 0.74 and the
// rim at 0.9. The half plane keeps only its upper left part.
float coinShine(P p) { return std::max(ring(p, {0, 0}, 0.82f, 0.035f), halfPlane(p, {-0.1f, 0.1f}, {1, -1.1f})); }

// Coins: a stack seen from the side with one coin standing before it.
float stackSlab(P p, int i) {
    // Slabs are 0.26 high and 0.25 apart, so each overlaps the next by 0.01; odd ones are shifted
    // 0.06 to the left. The corner radius has to stay within the half height, 0.12 in 0.13 here,
    // because roundBox first shrinks the box by it.
    const float y = -0.72f + 0.25f * static_cast<float>(i);
    const float x = i % 2 ? -0.28f : -0.22f;
    return roundBox(p, {x, y}, {0.6f, 0.13f}, 0.12f);
}
float stackEdges(P p) {
    // One is a distance far from any edge: 36 pixels, against the 6 pixels of fringe that the bake
    // keeps. The loops in the other pictures start from it for the same reason, so it never shows
    // in the result.
    float d = 1;
    for (int i = 0; i < 5; ++i) d = std::min(d, stackSlab(p, i));
    return std::min(d, circle(p, {0.45f, -0.42f}, 0.5f));
}
float stackFaces(P p) {
    float d = 1;
    for (int i = 0; i < 5; ++i) d = std::min(d, stackSlab(p + P(0, -0.04f), i) + 0.05f);
    return std::min(d, circle(p, {0.45f, -0.42f}, 0.4f));
}
float stackMarks(P p) { return std::min(ring(p, {0.45f, -0.42f}, 0.3f, 0.035f), star(p - P(0.45f, -0.42f), 0.2f, 0.09f)); }

// Lock: a grey padlock.
float lockShackle(P p) {
    // The arc is the upper half of a ring from 0.25 to 0.47 wide, and the legs use the same two
    // numbers for their sides, so a change to the ring's radius or thickness must be made in both.
    // The legs run down to -0.1, where the body, drawn later and reaching up to 0.1, hides their
    // ends.
    const float arc = std::max(ring(p, {0, 0.25f}, 0.36f, 0.11f), -(p.y - 0.25f));
    return std::min({arc, rect(p, {-0.47f, -0.1f}, {-0.25f, 0.25f}), rect(p, {0.25f, -0.1f}, {0.47f, 0.25f})});
}
float lockBody(P p) { return roundBox(p, {0, -0.4f}, {0.66f, 0.5f}, 0.14f); }
float lockKeyhole(P p) {
    return std::min(circle(p, {0, -0.28f}, 0.14f), polygon(p, {{-0.08f, -0.3f}, {0.08f, -0.3f}, {0.13f, -0.68f}, {-0.13f, -0.68f}}));
}
float lockShine(P p) { return roundBox(p, {-0.45f, -0.4f}, {0.06f, 0.32f}, 0.05f); }

// Star: gold with a darker rim and a glint; the empty one is its outline.
float starRim(P p) { return bigStar(p); }
// Adding to a distance moves the edge inward, so this is the same star 0.1 smaller all round and
// the darker layer below shows as its rim.
float starFace(P p) { return bigStar(p) + 0.1f; }
float starGlint(P p) { return glm::length((rotate(p - P(-0.16f, 0.18f), 0.6f)) * P(1, 2.4f)) - 0.16f; }
float starHollow(P p) { return bigStar(p) + 0.02f; }
// The band covers distances from -0.13 to 0.01 of the big star. The edge of starHollow, at -0.02,
// falls inside that band, so the line covers the border of the shade.
float starLine(P p) { return outline(bigStar(p) + 0.06f, 0.07f); }

// Trains, side on, facing right: x from -2 to 2.
// 1: a steam engine in green with red wheels.
float steamDark(P p) {
    return std::min({rail(p), rect(p, {0.9f, -0.22f}, {1.35f, 0.42f}),                       // smokebox
                     rect(p, {1.0f, 0.4f}, {1.22f, 0.78f}), rect(p, {0.94f, 0.74f}, {1.28f, 0.86f}),  // chimney
                     rect(p, {-1.95f, 0.86f}, {-1.05f, 0.96f}),                                // cab roof
                     rect(p, {-1.9f, -0.36f}, {1.45f, -0.22f}),                                // running board
                     polygon(p, {{1.35f, -0.3f}, {1.5f, -0.3f}, {1.82f, -0.86f}, {1.35f, -0.86f}})});  // cowcatcher
}
float steamBody(P p) {
    // The boiler ends at x = 0.92, just over the dark smokebox that starts at 0.9. This layer is
    // painted after steamDark, so where they overlap the body colour wins.
    return std::min({roundBox(p, {-0.2f, 0.12f}, {1.12f, 0.32f}, 0.12f), circle(p, {0.15f, 0.44f}, 0.16f),
                     rect(p, {-1.88f, -0.22f}, {-1.12f, 0.88f}), rect(p, {-2.0f, -0.5f}, {-1.8f, 0.1f})});
}
float steamBands(P p) {
    return std::min({rect(p, {-0.75f, -0.2f}, {-0.68f, 0.44f}), rect(p, {0.45f, -0.2f}, {0.52f, 0.44f}),
                     rect(p, {0.04f, 0.56f}, {0.26f, 0.62f})});
}
float steamWheels(P p) {
    return std::min({circle(p, {-1.25f, -0.56f}, 0.32f), circle(p, {-0.5f, -0.56f}, 0.32f),
                     circle(p, {0.25f, -0.56f}, 0.32f), circle(p, {1.05f, -0.66f}, 0.22f)});
}
float steamDetail(P p) {
    float hubs = 1;
    // These are the centres of the three big wheels in steamWheels, and the rod below spans them
    // from -1.3 to 0.3. If a wheel moves, its hub and the rod have to move with it.
    for (float x : {-1.25f, -0.5f, 0.25f}) hubs = std::min(hubs, circle(p, {x, -0.56f}, 0.09f));
    return std::min({hubs, circle(p, {1.05f, -0.66f}, 0.07f), rect(p, {-1.3f, -0.6f}, {0.3f, -0.5f}),  // coupling rod
                     rect(p, {-1.72f, 0.3f}, {-1.28f, 0.72f})});                                       // cab window
}

// 2: a diesel in yellow with a blue band: a long hood and a high cab.
float dieselDark(P p) {
    return std::min({rail(p), rect(p, {-1.9f, -0.5f}, {1.9f, -0.32f}), roundBox(p, {-1.0f, -0.58f}, {0.6f, 0.14f}, 0.06f),
                     roundBox(p, {1.0f, -0.58f}, {0.6f, 0.14f}, 0.06f)});
}
float dieselBody(P p) {
    return std::min({roundBox(p, {-0.55f, 0.08f}, {1.3f, 0.42f}, 0.08f), roundBox(p, {1.12f, 0.28f}, {0.45f, 0.62f}, 0.08f),
                     polygon(p, {{1.5f, -0.34f}, {1.9f, -0.34f}, {1.9f, 0.12f}, {1.5f, 0.3f}})});
}
// The band is clipped to the body, except that the second rectangle lets it pass beyond the nose.
// It therefore stops at the body's rear, x = -1.85, but runs on to 1.95 in front, 0.05 past the
// nose.
float dieselBand(P p) { return std::max(rect(p, {-1.9f, -0.34f}, {1.95f, -0.12f}), std::min(dieselBody(p), rect(p, {1.5f, -0.4f}, {2.0f, 0.0f}))); }
float dieselGlass(P p) {
    float louvres = 1;
    // Six slots, each 0.18 wide and 0.34 from the last, run from x = -1.6 to 0.28 and stop short
    // of the cab, which begins at 0.67.
    for (int i = 0; i < 6; ++i) louvres = std::min(louvres, rect(p, {-1.6f + 0.34f * static_cast<float>(i), 0.08f}, {-1.42f + 0.34f * static_cast<float>(i), 0.38f}));
    return std::min({louvres, rect(p, {0.78f, 0.42f}, {1.12f, 0.76f}), polygon(p, {{1.28f, 0.42f}, {1.5f, 0.42f}, {1.5f, 0.76f}, {1.28f, 0.76f}})});
}
float dieselWheels(P p) {
    float d = 1;
    for (float x : {-1.35f, -0.65f, 0.65f, 1.35f}) d = std::min(d, ring(p, {x, -0.62f}, 0.13f, 0.05f));
    return d;
}

// 3: an electric in red with a white band, a pantograph on its roof.
float electricDark(P p) {
    return std::min({rail(p), roundBox(p, {-1.05f, -0.55f}, {0.62f, 0.14f}, 0.06f), roundBox(p, {1.05f, -0.55f}, {0.62f, 0.14f}, 0.06f),
                     segment(p, {-0.9f, 0.6f}, {-0.35f, 0.92f}, 0.04f), segment(p, {-0.35f, 0.92f}, {0.05f, 0.6f}, 0.04f),
                     segment(p, {-0.62f, 0.95f}, {-0.08f, 0.95f}, 0.04f)});
}
float electricBody(P p) {
    return std::min(polygon(p, {{-1.8f, -0.42f}, {1.8f, -0.42f}, {1.9f, 0.2f}, {1.7f, 0.56f}, {-1.7f, 0.56f}, {-1.9f, 0.2f}}),
                    rect(p, {-1.6f, 0.5f}, {1.6f, 0.62f}));
}
float electricBand(P p) {
    // Both strips are drawn longer or higher than needed and then cut by the body, so their ends
    // follow its slanted sides and the upper one stops at the roof, y = 0.62. Changing the body's
    // outline reshapes them too.
    return std::max(electricBody(p), std::min(rect(p, {-2, -0.2f}, {2, -0.06f}), rect(p, {-1.2f, 0.56f}, {1.2f, 0.64f})));
}
float electricGlass(P p) {
    // The second window is the first with x negated, which reverses the order of its corners.
    // polygon() finds the inside by counting crossings, so either direction round the outline
    // works.
    return std::min({polygon(p, {{1.42f, 0.1f}, {1.8f, 0.1f}, {1.66f, 0.44f}, {1.42f, 0.44f}}),
                     polygon(p, {{-1.42f, 0.1f}, {-1.8f, 0.1f}, {-1.66f, 0.44f}, {-1.42f, 0.44f}}),
                     rect(p, {-0.9f, 0.12f}, {-0.45f, 0.4f}), rect(p, {-0.25f, 0.12f}, {0.25f, 0.4f}),
                     rect(p, {0.45f, 0.12f}, {0.9f, 0.4f}), rect(p, {1.15f, -0.36f}, {1.3f, 0.4f})});
}
float electricWheels(P p) {
    float d = 1;
    for (float x : {-1.35f, -0.75f, 0.75f, 1.35f}) d = std::min(d, ring(p, {x, -0.6f}, 0.14f, 0.05f));
    return d;
}

// 4: a high-speed power car in white with a blue band and a long nose.
float fastDark(P p) { return std::min({rail(p), rect(p, {-1.9f, -0.62f}, {1.3f, -0.42f}), roundBox(p, {-1.2f, -0.66f}, {0.5f, 0.16f}, 0.08f), roundBox(p, {0.7f, -0.66f}, {0.5f, 0.16f}, 0.08f)}); }
float fastBody(P p) {
    // The roof runs level, then the nose curves down to a point low at the front.
    const float body = rect(p, {-1.95f, -0.45f}, {0.5f, 0.5f});  // overlapping the nose: no seam where they meet
    // The nose is a quarter of an ellipse centred at (0.4, -0.45), 1.55 long and 0.95 high, so it
    // starts level with the roof at y = 0.5 and ends at x = 1.95. Scaling the point makes the
    // value change up to 1 / 0.95 times too fast; multiplying by 0.95 brings that back to at most
    // true distance.
    const float nose = std::max((glm::length((p - P(0.4f, -0.45f)) * P(1.0f / 1.55f, 1.0f / 0.95f)) - 1.0f) * 0.95f, -(p.x - 0.4f));
    return std::min(body, std::max(nose, -(p.y + 0.45f)));
}
float fastBand(P p) {
    const float band = std::min(rect(p, {-2, -0.32f}, {2, -0.14f}), segment(p, {-2, 0.4f}, {-0.1f, 0.4f}, 0.03f));
    // Taking the maximum with the body trims the lower stripe to the curve of the nose.
    return std::max(fastBody(p), band);
}
float fastGlass(P p) {
    // The windscreen is the body shrunk by 0.06, which leaves a frame round it, then limited to
    // the part above y = 0.02 and ahead of a slanted line through x = 0.85. It follows the nose
    // without having an outline of its own.
    const float screen = std::max(fastBody(p) + 0.06f, std::max(halfPlane(p, {0.85f, 0.0f}, {-1, -0.15f}), -(p.y - 0.02f)));
    float windows = 1;
    for (int i = 0; i < 4; ++i) windows = std::min(windows, roundBox(p, {-1.65f + 0.5f * static_cast<float>(i), 0.13f}, {0.17f, 0.13f}, 0.05f));
    return std::min({screen, windows, rect(p, {0.25f, -0.4f}, {0.33f, 0.3f})});
}

// Coach: a green passenger coach with a row of windows and a grey roof.
float coachDark(P p) {
    return std::min({rail(p), roundBox(p, {-1.25f, -0.58f}, {0.45f, 0.14f}, 0.06f), roundBox(p, {1.25f, -0.58f}, {0.45f, 0.14f}, 0.06f),
                     rect(p, {-1.95f, -0.46f}, {1.95f, -0.36f})});
}
// The roof reaches down to y = 0.42 but the body, painted over it, goes up to 0.51, so only the
// part above that shows.
float coachRoof(P p) { return roundBox(p, {0, 0.58f}, {1.88f, 0.16f}, 0.14f); }
float coachBody(P p) { return roundBox(p, {0, 0.05f}, {1.9f, 0.46f}, 0.08f); }
float coachGlass(P p) {
    float d = std::min(rect(p, {-1.75f, -0.3f}, {-1.45f, 0.36f}), rect(p, {1.45f, -0.3f}, {1.75f, 0.36f}));  // doors
    // The window centres run from -1.04 to 1.04 in steps of 0.52, which puts the third at the
    // middle of the coach.
    for (int i = 0; i < 5; ++i) d = std::min(d, roundBox(p, {-1.04f + 0.52f * static_cast<float>(i), 0.14f}, {0.19f, 0.16f}, 0.04f));
    return d;
}
// This layer goes on before the glass, so the doors, which reach down to -0.3, interrupt the band.
// Painted after the glass it would cross them.
float coachBand(P p) { return rect(p, {-1.9f, -0.2f}, {1.9f, -0.12f}); }
float coachWheels(P p) {
    float d = 1;
    for (float x : {-1.5f, -1.0f, 1.0f, 1.5f}) d = std::min(d, ring(p, {x, -0.62f}, 0.12f, 0.045f));
    return d;
}

// Gear: eight teeth round a ring.
float gear(P p) {
    // One tooth is drawn on +X and repeated by folding the point into one of eight sectors. Each
    // point sees only the tooth of its own sector, so the tooth has to stay inside 22.5 degrees
    // either side; its 0.15 half width at radius 0.52 and beyond does.
    const P q = repeatAround(p, 8);
    const float teeth = std::min(circle(p, {0, 0}, 0.62f), roundBox(q, {0.72f, 0}, {0.2f, 0.15f}, 0.04f));
    return cut(teeth, circle(p, {0, 0}, 0.26f));
}

float sound(P p) {
    // Two whole rings are cut to a wedge of 0.8 radians either side of +X. Rings and wedge share
    // the centre (-0.1, 0), so the waves spread evenly from the cone.
    const float waves = std::max(std::min(ring(p, {-0.1f, 0}, 0.42f, 0.075f), ring(p, {-0.1f, 0}, 0.72f, 0.075f)), wedge(p - P(-0.1f, 0), 0.8f));
    return std::min(speaker(p), waves);
}
float soundOff(P p) {
    // Turning the point by 45 degrees lets two upright boxes make the diagonal cross beside the
    // speaker.
    const P q = rotate(p - P(0.45f, 0), kPi / 4);
    return std::min({speaker(p), roundBox(q, {0, 0}, {0.38f, 0.09f}, 0.04f), roundBox(q, {0, 0}, {0.09f, 0.38f}, 0.04f)});
}
float music(P p) { return notes(p); }
float musicOff(P p) { return struckThrough(notes(p), p); }

float info(P p) {
    const float mark = std::min(circle(p, {0, 0.42f}, 0.13f), roundBox(p, {0, -0.17f}, {0.12f, 0.38f}, 0.03f));
    // With a single colour the letter cannot be painted on the disc, so it is a hole and what lies
    // behind shows through.
    return cut(circle(p, {0, 0}, 0.88f), mark);
}

float home(P p) {
    const float roof = polygon(p, {{-0.95f, 0.05f}, {0, 0.88f}, {0.95f, 0.05f}, {0.78f, -0.08f}, {0, 0.6f}, {-0.78f, -0.08f}});
    // The walls peak at 0.52 under the roof's inner edge at 0.6, leaving a thin clear line that
    // marks the roof off in one colour.
    const float walls = polygon(p, {{-0.62f, -0.85f}, {0.62f, -0.85f}, {0.62f, 0.0f}, {0, 0.52f}, {-0.62f, 0.0f}});
    // The door reaches to -0.9, below the foot of the walls at -0.85, so the hole is open at the
    // bottom with no sliver left across it.
    const float door = rect(p, {-0.17f, -0.9f}, {0.17f, -0.3f});
    return std::min({roof, cut(walls, door), rect(p, {0.42f, 0.35f}, {0.62f, 0.8f})});
}

float back(P p) {
    // A U-turn: the bend on the right, the head at the top end pointing left.
    const float bend = std::max(ring(p, {0.15f, 0.05f}, 0.45f, 0.13f), -(p.x - 0.15f));
    // The bars' heights come from the bend: its centre is at y = 0.05 and its band runs from
    // radius 0.32 to 0.58, which gives 0.37 to 0.63 above and -0.53 to -0.27 below. Both bars end
    // at x = 0.16, a little past the bend's cut at 0.15, so the pieces overlap.
    const float top = rect(p, {-0.22f, 0.37f}, {0.16f, 0.63f});
    const float head = polygon(p, {{-0.2f, 0.9f}, {-0.8f, 0.5f}, {-0.2f, 0.1f}});
    const float tail = rect(p, {-0.6f, -0.53f}, {0.16f, -0.27f});
    return std::min({bend, top, head, tail});
}

float shop(P p) {
    const float basket = polygon(p, {{-0.62f, 0.42f}, {0.9f, 0.42f}, {0.68f, -0.25f}, {-0.45f, -0.25f}});
    float slots = 1;
    // Three slots, each 0.16 wide and 0.4 from the last, are holes in the basket and not a second
    // colour.
    for (int i = 0; i < 3; ++i) slots = std::min(slots, rect(p, {-0.4f + 0.4f * static_cast<float>(i), -0.1f}, {-0.24f + 0.4f * static_cast<float>(i), 0.28f}));
    const float handle = std::min(segment(p, {-0.62f, 0.42f}, {-0.74f, 0.7f}, 0.07f), segment(p, {-0.74f, 0.7f}, {-0.98f, 0.7f}, 0.07f));
    const float base = std::min(segment(p, {-0.45f, -0.25f}, {-0.5f, -0.42f}, 0.06f), segment(p, {-0.5f, -0.42f}, {0.7f, -0.42f}, 0.06f));
    return std::min({cut(basket, slots), handle, base, circle(p, {-0.35f, -0.66f}, 0.14f), circle(p, {0.55f, -0.66f}, 0.14f)});
}

// Fuel: a red pump with its hose and nozzle.
float fuelHose(P p) {
    return std::min({segment(p, {0.3f, 0.45f}, {0.62f, 0.45f}, 0.07f), segment(p, {0.62f, 0.45f}, {0.7f, -0.35f}, 0.07f),
                     segment(p, {0.7f, -0.35f}, {0.5f, -0.55f}, 0.07f), roundBox(p, {0.62f, 0.62f}, {0.1f, 0.2f}, 0.05f),
                     rect(p, {-0.85f, -0.95f}, {0.5f, -0.8f})});
}
float fuelBody(P p) { return roundBox(p, {-0.2f, -0.05f}, {0.55f, 0.82f}, 0.14f); }
float fuelPanel(P p) { return roundBox(p, {-0.2f, 0.38f}, {0.36f, 0.24f}, 0.06f); }
float fuelDrop(P p) {
    return std::min(circle(p, {-0.2f, -0.38f}, 0.17f), polygon(p, {{-0.35f, -0.3f}, {-0.2f, -0.02f}, {-0.05f, -0.3f}}));
}

// Repair: a steel spanner across the picture.
float spanner(P p) {
    // The turned axis points down to the right in the picture: (0.44, -0.44) becomes about (0.62,
    // 0), the centre of the open head.
    const P q = rotate(p, -kPi / 4);  // its axis along +X
    const float handle = segment(q, {-0.62f, 0}, {0.4f, 0}, 0.14f);
    // The slot runs to x = 1.2, beyond the head's edge at 0.95, so the jaws stay open; the circle
    // at 0.56 rounds the bottom of the mouth.
    const float head = cut(circle(q, {0.62f, 0}, 0.33f), std::min(rect(q, {0.56f, -0.13f}, {1.2f, 0.13f}), circle(q, {0.56f, 0}, 0.13f)));
    const float tail = cut(circle(q, {-0.72f, 0}, 0.24f), circle(q, {-0.72f, 0}, 0.1f));
    return std::min({handle, head, tail});
}
float spannerShine(P p) {
    // This has to be the same turn as in spanner(), or the shine would leave the handle.
    const P q = rotate(p, -kPi / 4);
    return segment(q, {-0.45f, 0.05f}, {0.3f, 0.05f}, 0.03f);
}

// Wash: blue drops and soap bubbles.
float drop(P p, P c, float r) {
    // The triangle's lower corners lie just inside the circle, at 0.99 of its radius, so its sides
    // leave the round part almost smoothly. The tip is 2.1 radii above the centre: for the large
    // drop, -0.35 + 0.945 puts it at about y = 0.6.
    return std::min(circle(p, c, r), polygon(p, {c + P(-r * 0.9f, r * 0.42f), c + P(0, r * 2.1f), c + P(r * 0.9f, r * 0.42f)}));
}
float washDrops(P p) { return std::min(drop(p, {-0.2f, -0.35f}, 0.45f), drop(p, {0.55f, 0.25f}, 0.25f)); }
float washShine(P p) { return std::max(ring(p, {-0.2f, -0.35f}, 0.3f, 0.05f), halfPlane(p, {-0.2f, -0.35f}, {1, -0.6f})); }
float washBubbles(P p) {
    return std::min({ring(p, {0.55f, -0.5f}, 0.17f, 0.05f), ring(p, {-0.6f, 0.55f}, 0.15f, 0.045f), ring(p, {0.1f, 0.7f}, 0.1f, 0.04f)});
}

// Bank: a stone front with columns and a gold coin in its gable.
float bankStone(P p) {
    float columns = 1;
    for (int i = 0; i < 4; ++i) columns = std::min(columns, rect(p, {-0.66f + 0.4f * static_cast<float>(i), -0.55f}, {-0.46f + 0.4f * static_cast<float>(i), 0.12f}));
    return std::min({polygon(p, {{-0.95f, 0.25f}, {0, 0.9f}, {0.95f, 0.25f}}), rect(p, {-0.85f, 0.12f}, {0.85f, 0.3f}), columns,
                     rect(p, {-0.88f, -0.72f}, {0.88f, -0.55f}), rect(p, {-0.98f, -0.9f}, {0.98f, -0.74f})});
}
float bankCoin(P p) { return circle(p, {0, 0.5f}, 0.17f); }

// Gift: a red box with a gold ribbon and bow.
float giftBox(P p) { return std::min(rect(p, {-0.72f, -0.88f}, {0.72f, 0.12f}), rect(p, {-0.84f, 0.1f}, {0.84f, 0.42f})); }
float giftLid(P p) { return rect(p, {-0.84f, 0.08f}, {0.84f, 0.14f}); }
float giftRibbon(P p) {
    // Multiplying y by 1.7 flattens each loop but makes its value change up to 1.7 times too fast,
    // more than the bake allows for. The factor of 0.6 applied below brings that to about 1.02,
    // and as zero stays zero the edge does not move.
    const float bowL = ring(rotate(p - P(-0.28f, 0.62f), -0.5f) * P(1, 1.7f), {0, 0}, 0.26f, 0.1f);
    const float bowR = ring(rotate(p - P(0.28f, 0.62f), 0.5f) * P(1, 1.7f), {0, 0}, 0.26f, 0.1f);
    return std::min({rect(p, {-0.13f, -0.88f}, {0.13f, 0.42f}), bowL * 0.6f, bowR * 0.6f, circle(p, {0, 0.5f}, 0.13f)});
}

// Quest: a paper scroll with lines, one ticked.
float questPaper(P p) { return std::min(rect(p, {-0.6f, -0.8f}, {0.6f, 0.8f}), std::min(circle(p, {-0.6f, 0.68f}, 0.14f), circle(p, {0.6f, -0.68f}, 0.14f))); }
// The corner radius equals the half height, so the rolls have fully round ends.
float questRolls(P p) { return std::min(roundBox(p, {0, 0.82f}, {0.75f, 0.12f}, 0.12f), roundBox(p, {0, -0.82f}, {0.75f, 0.12f}, 0.12f)); }
float questLines(P p) {
    float d = 1;
    // The three lines start at x = -0.05 to leave the left side free for the tick, which stands
    // beside the top one. The fourth, below them, takes the full width.
    for (int i = 0; i < 3; ++i) d = std::min(d, rect(p, {-0.05f, 0.32f - 0.36f * static_cast<float>(i)}, {0.42f, 0.42f - 0.36f * static_cast<float>(i)}));
    return std::min(d, rect(p, {-0.42f, -0.58f}, {0.42f, -0.48f}));
}
float questTick(P p) { return std::min(segment(p, {-0.42f, 0.2f}, {-0.3f, 0.05f}, 0.06f), segment(p, {-0.3f, 0.05f}, {-0.1f, 0.42f}, 0.06f)); }

// Rank: a gold medal with a star, on a red and blue ribbon.
float rankRibbonBlue(P p) { return polygon(p, {{-0.55f, 0.95f}, {-0.2f, 0.95f}, {0.2f, 0.05f}, {-0.15f, 0.05f}}); }
// This mirrors the blue ribbon and is painted over it where they cross. Both end at y = 0.05,
// behind the disc, whose top is at 0.28.
float rankRibbonRed(P p) { return polygon(p, {{0.55f, 0.95f}, {0.2f, 0.95f}, {-0.2f, 0.05f}, {0.15f, 0.05f}}); }
float rankDisc(P p) { return circle(p, {0, -0.32f}, 0.6f); }
float rankFace(P p) { return circle(p, {0, -0.32f}, 0.48f); }
float rankStar(P p) { return star(p - P(0, -0.32f), 0.36f, 0.16f); }

// Rank insignia: a navy shield with a metal rim, and marks that count up within a metal, so a
// player tells the ten apart by metal and number: bronze chevrons, silver bars, gold stars, and
// a gold star in a laurel wreath for the last.
float shieldOuter(P p) {
    return polygon(p, {{-0.8f, 0.92f}, {0.8f, 0.92f}, {0.8f, -0.05f}, {0, -0.98f}, {-0.8f, -0.05f}});
}
float shieldInner(P p) { return shieldOuter(p) + 0.11f; }
// The marks' rows, centred on the shield's face.
float markRow(int i, int count, float step) { return 0.12f + (static_cast<float>(count - 1) / 2 - static_cast<float>(i)) * step; }
// The count is a template argument so that chevrons<2>, say, is an ordinary function of a point
// and fits the function pointer insignia() takes. The bars and stars are built the same way.
template <int N>
float chevrons(P p) {
    float d = 1;
    for (int i = 0; i < N; ++i) {
        // y is the peak and the arms fall 0.26 below it, so 0.1 is added to bring the chevron's
        // middle close to its row. For three, the rows are 0.42, 0.12 and -0.18 and the peaks
        // 0.52, 0.22 and -0.08.
        const float y = markRow(i, N, 0.3f) + 0.1f;
        d = std::min({d, segment(p, {-0.46f, y - 0.26f}, {0, y}, 0.085f), segment(p, {0, y}, {0.46f, y - 0.26f}, 0.085f)});
    }
    return d;
}
template <int N>
float bars(P p) {
    float d = 1;
    // Three bars land at 0.4, 0.12 and -0.16; each is 0.17 high, which leaves 0.11 between them.
    for (int i = 0; i < N; ++i) d = std::min(d, roundBox(p, {0, markRow(i, N, 0.28f)}, {0.5f, 0.085f}, 0.04f));
    return d;
}
template <int N>
float stars(P p) {
    // One large star, two side by side, or three with the middle one raised.
    if (N == 1) return star(p - P(0, 0.1f), 0.5f, 0.21f);
    if (N == 2) return std::min(star(p - P(-0.3f, 0.12f), 0.3f, 0.13f), star(p - P(0.3f, 0.12f), 0.3f, 0.13f));
    // Any count other than 1 or 2 ends up here and draws three.
    return std::min({star(p - P(-0.42f, 0.02f), 0.24f, 0.1f), star(p - P(0, 0.3f), 0.26f, 0.11f), star(p - P(0.42f, 0.02f), 0.24f, 0.1f)});
}
float laurel(P p) {
    float d = 1;
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 5; ++i) {
            // Leaves climb both sides from the bottom: the first is 0.45 radians from straight
            // down, the fifth 2.13, about 122 degrees, so the wreath stays open at the top.
            const float a = -kPi / 2 + static_cast<float>(side) * (0.45f + 0.42f * static_cast<float>(i));
            const P c = P(0, 0.08f) + P(std::cos(a), std::sin(a)) * 0.56f;
            // In the leaf's own frame x points away from the wreath's centre. Stretching it by 2.2
            // and dividing the length by 2.2 gives a leaf 0.07 either side across and about 0.15
            // along the wreath, whose value never changes faster than true distance.
            d = std::min(d, glm::length(rotate(p - c, a) * P(2.2f, 1)) / 2.2f - 0.07f);
        }
    return d;
}
float laurelStar(P p) { return star(p - P(0, 0.1f), 0.36f, 0.15f); }

// Video: a red screen with a play mark.
float videoScreen(P p) { return roundBox(p, {0, 0}, {0.92f, 0.66f}, 0.2f); }
float videoPlay(P p) { return polygon(p, {{-0.25f, -0.36f}, {0.4f, 0}, {-0.25f, 0.36f}}); }

// Clock: a white face with a dark rim at ten past ten.
float clockRim(P p) { return circle(p, {0, 0}, 0.92f); }
float clockFace(P p) { return circle(p, {0, 0}, 0.78f); }
float clockHands(P p) {
    // One tick on +X, repeated twelve times by the fold, marks the hours.
    const float ticks = box(repeatAround(p, 12), {0.66f, 0}, {0.07f, 0.025f});
    return std::min({ticks, segment(p, {0, 0}, {-0.32f, 0.22f}, 0.06f), segment(p, {0, 0}, {0.36f, 0.4f}, 0.045f), circle(p, {0, 0}, 0.09f)});
}

float check(P p) { return std::min(segment(p, {-0.7f, 0.02f}, {-0.22f, -0.5f}, 0.16f), segment(p, {-0.22f, -0.5f}, {0.75f, 0.62f}, 0.16f)); }

float exitDoor(P p) {
    const float frame = cut(rect(p, {-0.85f, -0.85f}, {0.25f, 0.85f}), rect(p, {-0.68f, -0.68f}, {0.08f, 0.68f}));
    // The gap opens the right side of the frame, from 0.08 to 0.25, where the arrow passes. It is
    // 0.34 high either way against the shaft's 0.12, so clear space remains above and below.
    const float gap = rect(p, {0.0f, -0.34f}, {0.4f, 0.34f});
    const float arrow = std::min(rect(p, {-0.35f, -0.12f}, {0.5f, 0.12f}), polygon(p, {{0.45f, -0.42f}, {0.98f, 0}, {0.45f, 0.42f}}));
    return std::min(cut(frame, gap), arrow);
}

// Map: three folded panels in two shades, a dashed route and a red pin.
float mapPanel(P p, int i) {
    const float x0 = -0.9f + 0.6f * static_cast<float>(i), x1 = x0 + 0.6f;
    // Alternating the lift makes neighbours meet at the folds. The lower edge goes from -0.65 to
    // -0.75 on panel 0, back up to -0.65 on panel 1 and down again on panel 2, and the upper edge
    // runs parallel.
    const float lift = i % 2 ? 0.0f : 0.1f;
    return polygon(p, {{x0, -0.75f + lift}, {x1, -0.75f + 0.1f - lift}, {x1, 0.75f + 0.1f - lift}, {x0, 0.75f + lift}});
}
float mapLight(P p) { return std::min(mapPanel(p, 0), mapPanel(p, 2)); }
float mapShade(P p) { return mapPanel(p, 1); }
float mapRoute(P p) {
    float dashes = 1;
    const P pts[] = {{-0.75f, -0.5f}, {-0.45f, -0.2f}, {-0.1f, -0.35f}, {0.2f, -0.05f}, {0.3f, 0.2f}};
    // Each leg loses a fifth of its length at both ends, which leaves the gaps between dashes: the
    // first, from (-0.75, -0.5) to (-0.45, -0.2), is drawn from (-0.69, -0.44) to (-0.51, -0.26).
    // The 5 is the number of points and has to change with the list.
    for (int i = 0; i + 1 < 5; ++i) dashes = std::min(dashes, segment(p, pts[i] + (pts[i + 1] - pts[i]) * 0.2f, pts[i + 1] - (pts[i + 1] - pts[i]) * 0.2f, 0.045f));
    return dashes;
}
float mapPin(P p) { return std::min(circle(p, {0.45f, 0.45f}, 0.26f), polygon(p, {{0.23f, 0.36f}, {0.67f, 0.36f}, {0.45f, 0.02f}})); }
float mapPinHole(P p) { return circle(p, {0.45f, 0.46f}, 0.1f); }

// Wheel: eight sectors in two colours, a rim and a hub.
float wheelRim(P p) { return circle(p, {0, 0}, 0.95f); }
// The whole disc is painted in the first sector colour; wheelEven then covers four eighths of it
// with the second.
float wheelDisc(P p) { return circle(p, {0, 0}, 0.84f); }
// Sectors centred on every eighth of a turn from the top, so a wheel turned by a multiple of
// 45 degrees shows a sector's middle under the pointer, never a border.
float wheelEven(P p) { return std::max(wheelDisc(p), wedge(repeatAround(p, 4), kPi / 8)); }
float wheelHub(P p) { return circle(p, {0, 0}, 0.16f); }
float wheelPin(P p) { return circle(p, {0, 0}, 0.07f); }

// Pointer: a red drop pointing down, with a white pin.
float pointerBody(P p) { return std::min(circle(p, {0, 0.35f}, 0.48f), polygon(p, {{-0.44f, 0.18f}, {0.44f, 0.18f}, {0, -0.9f}})); }
float pointerPin(P p) { return circle(p, {0, 0.35f}, 0.18f); }

// The menu buttons' glyphs: one colour each, their parts told apart by gaps rather than by
// colours, so that they read alike on any button.
float starGlyph(P p) { return bigStar(p) + 0.04f; }
float giftGlyph(P p) {
    const float ribbonGap = std::abs(p.x) - 0.1f;
    const float lidGap = std::abs(p.y - 0.1f) - 0.05f;
    const float parcel = std::max({giftBox(p), -ribbonGap, -lidGap});
    const float bowL = ring(rotate(p - P(-0.26f, 0.64f), -0.5f) * P(1, 1.7f), {0, 0}, 0.24f, 0.08f) * 0.6f;
    const float bowR = ring(rotate(p - P(0.26f, 0.64f), 0.5f) * P(1, 1.7f), {0, 0}, 0.24f, 0.08f) * 0.6f;
    return std::min({parcel, bowL, bowR, circle(p, {0, 0.55f}, 0.1f)});
}
float questGlyph(P p) {
    const float sheet = std::abs(rect(p, {-0.55f, -0.66f}, {0.55f, 0.66f})) - 0.07f;
    const float rolls = std::min(roundBox(p, {0, 0.8f}, {0.72f, 0.12f}, 0.12f), roundBox(p, {0, -0.8f}, {0.72f, 0.12f}, 0.12f));
    return std::min({std::max(sheet, -(std::abs(p.y) - 0.66f)), rolls, questLines(p), questTick(p)});
}
float wheelGlyph(P p) {
    const float rim = std::abs(circle(p, {0, 0}, 0.86f)) - 0.08f;
    const float sectors = std::max({wheelEven(p), circle(p, {0, 0}, 0.66f), -circle(p, {0, 0}, 0.26f)});
    return std::min({rim, sectors, circle(p, {0, 0}, 0.14f)});
}

float upgrade(P p) {
    const float chevron = polygon(p, {{-0.85f, -0.1f}, {0, 0.75f}, {0.85f, -0.1f}, {0.55f, -0.4f}, {0, 0.15f}, {-0.55f, -0.4f}});
    const float lower = polygon(p, {{-0.85f, -0.55f}, {0, 0.3f}, {0.85f, -0.55f}, {0.55f, -0.85f}, {0, -0.3f}, {-0.55f, -0.85f}});
    // The lower chevron is the upper one moved down by 0.45, which would overlap it. Cutting it by
    // the upper one grown by 0.12 leaves an even gap, so two marks remain visible in one colour.
    return std::min(chevron, std::max(lower, -(chevron - 0.12f)));
}

float speed(P p) {
    // A dial open at the bottom, its ticks and the needle well up the scale.
    const P c(0, -0.1f);
    // The turn brings straight down onto +X, where the wedge is centred, and the minus sign
    // removes that wedge instead of keeping it. The opening is 0.75 radians either side of the
    // bottom.
    const float arc = std::max(ring(p, c, 0.84f, 0.08f), -wedge(rotate(p - c, -kPi / 2), 0.75f));
    float ticks = 1;
    for (int i = 0; i < 7; ++i) {
        // The seven ticks go clockwise from 225 degrees to -45 in steps of 45. The needle below
        // points at 45 degrees, straight at the fifth.
        const float a = 1.25f * kPi - static_cast<float>(i) * 0.25f * kPi;
        const P dir(std::cos(a), std::sin(a));
        ticks = std::min(ticks, segment(p, c + dir * 0.5f, c + dir * 0.62f, 0.045f));
    }
    const float needle = std::min(segment(p, c, c + P(0.4f, 0.4f), 0.065f), circle(p, c, 0.14f));
    return std::min({arc, ticks, needle});
}

float brake(P p) {
    // A drilled disc and the calliper gripping its rim at the top right.
    const P c(-0.08f, -0.08f);
    // The hub hole and the six drilled ones are collected first so that a single cut removes them
    // all from the disc.
    float holes = circle(p, c, 0.17f);
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * kPi / 3 + 0.5f;
        holes = std::min(holes, circle(p, c + P(std::cos(a), std::sin(a)) * 0.4f, 0.08f));
    }
    const float disc = cut(circle(p, c, 0.62f), holes);
    // The calliper starts at radius 0.71, clear of the disc's edge at 0.62, and ends at 1.01. The
    // shared centre is moved down and left so that this outer edge still fits the box: it reaches
    // x = 0.91 at most.
    const float calliper = std::max(ring(p, c, 0.86f, 0.15f), wedge(rotate(p - c, kPi / 4), 0.6f));
    return std::min(disc, calliper);
}

float control(P p) {
    // A lever on its pivot before a fan of notch marks, as on a driver's desk.
    const P pivot(0, -0.55f);
    float ticks = 1;
    for (int i = -2; i <= 2; ++i) {
        // Five ticks stand at 0, 0.4 and 0.8 radians either side of upright. The lever below leans
        // 0.35 to the right, so its knob sits close to the first tick on that side.
        const float a = kPi / 2 + static_cast<float>(i) * 0.4f;
        const P dir(std::cos(a), std::sin(a));
        ticks = std::min(ticks, segment(p, pivot + dir * 0.98f, pivot + dir * 1.18f, 0.055f));
    }
    const float quadrant = std::max(ring(p, pivot, 0.8f, 0.06f), wedge(rotate(p - pivot, kPi / 2), 0.9f));
    const P tip = pivot + P(std::sin(0.35f), std::cos(0.35f)) * 1.1f;
    return std::min({quadrant, ticks, segment(p, pivot, tip, 0.09f), circle(p, tip, 0.19f), circle(p, pivot, 0.17f),
                     roundBox(p, pivot - P(0, 0.24f), {0.62f, 0.13f}, 0.06f)});
}

// The one-colour icons kept from before.
float arrowLeft(P p) { return arrowRight({-p.x, p.y}); }
float arrowUp(P p) { return arrowRight({p.y, p.x}); }
float arrowDown(P p) { return arrowRight({-p.y, p.x}); }
float horn(P p) {
    return std::min({polygon(p, {{-0.3f, -0.18f}, {0.8f, -0.65f}, {0.8f, 0.65f}, {-0.3f, 0.18f}}), box(p, {-0.55f, 0}, {0.3f, 0.14f}),
                     circle(p, {-0.85f, 0}, 0.12f)});
}
float pause(P p) { return std::min(box(p, {-0.32f, 0}, {0.16f, 0.7f}), box(p, {0.32f, 0}, {0.16f, 0.7f})); }
float play(P p) { return polygon(p, {{-0.55f, -0.75f}, {0.75f, 0}, {-0.55f, 0.75f}}); }
float cross(P p) {
    const float c = 0.7071068f;
    const P r1(c * (p.x + p.y), c * (p.y - p.x));
    return std::min(box(r1, {0, 0}, {0.85f, 0.14f}), box(r1, {0, 0}, {0.14f, 0.85f}));
}
float wiper(P p) {
    // A windscreen as a driver sees it, its wiper arm up from the pivot at the foot with the
    // rubber blade along its end, and rain drops on the glass the blade has not swept yet.
    const float glass = polygon(p, {{-0.95f, -0.72f}, {0.95f, -0.72f}, {0.72f, 0.72f}, {-0.72f, 0.72f}});
    const float frame = std::abs(glass) - 0.07f;
    const P pivot(0.1f, -0.56f), tip(-0.5f, 0.5f);
    const P across = glm::normalize(P(tip.y - pivot.y, pivot.x - tip.x)) * 0.07f;
    const float arm = std::min(segment(p, pivot, tip, 0.05f), circle(p, pivot, 0.12f));
    const float blade = segment(p, pivot + (tip - pivot) * 0.35f + across, tip + across, 0.085f);
    float drops = 1;
    for (const P& c : {P(0.45f, 0.38f), P(0.6f, -0.05f), P(0.22f, 0.1f)})
        drops = std::min(drops, std::min(circle(p, c, 0.1f), polygon(p, {c + P(-0.085f, 0.05f), c + P(0, 0.22f), c + P(0.085f, 0.05f)})));
    return std::min({frame, arm, blade, drops});
}
float light(P p) {
    // A lamp seen from the side with three beams ahead of it.
    const float lamp = std::max(circle(p, {-0.3f, 0}, 0.5f), p.x - 0.0f);
    float beams = 1;
    for (float y : {-0.45f, 0.0f, 0.45f}) beams = std::min(beams, box(p, {0.5f, y * 1.1f}, {0.3f, 0.08f}));
    return std::min({lamp, box(p, {-0.12f, 0}, {0.12f, 0.5f}), beams});
}

float videoGlyph(P p) {
    const float frame = std::abs(videoScreen(p)) - 0.08f;
    return std::min(frame, polygon(p, {{-0.22f, -0.34f}, {0.38f, 0}, {-0.22f, 0.34f}}));
}
// Three panels parted by gaps, the pin standing clear of them.
float mapGlyph(P p) {
    float panels = 1;
    for (int i = 0; i < 3; ++i) panels = std::min(panels, mapPanel(p, i) + 0.04f);
    const float pin = std::min(circle(p, {0.45f, 0.45f}, 0.26f), polygon(p, {{0.23f, 0.36f}, {0.67f, 0.36f}, {0.45f, 0.02f}}));
    return std::min(std::max(panels, -(pin - 0.08f)), std::max(pin, -mapPinHole(p)));
}

// The layer is white because SpriteIcons lets an image's colour through only when every layer is
// white; any other colour here would stop these icons from being tinted. They get no rim either.
Picture mono(float (*d)(P)) { return {1, false, {{kWhite, d}}}; }
// The true asks the bake for a rim, which it makes from all the layers together and places beneath
// the first one listed.
Picture coloured(std::vector<PictureLayer> layers, float aspect = 1) { return {aspect, true, std::move(layers)}; }

// The order matters: the metal shield lies under the smaller navy one and shows as its border, and
// the marks come last.
Picture insignia(Color rim, Color metal, float (*marks)(P)) {
    return coloured({{rim, shieldOuter}, {kNavy, shieldInner}, {metal, marks}});
}

Picture make(SpriteShape shape) {
    using S = SpriteShape;
    constexpr Color kShade{0, 0, 0, 0.35f};
    switch (shape) {
        case S::ArrowLeft: return mono(arrowLeft);
        case S::ArrowRight: return mono(arrowRight);
        case S::ArrowUp: return mono(arrowUp);
        case S::ArrowDown: return mono(arrowDown);
        case S::Horn: return mono(horn);
        case S::Coins: return coloured({{kGoldDark, stackEdges}, {kGold, stackFaces}, {kGoldDark, stackMarks}});
        case S::Coin: return coloured({{kGoldDark, coinRim}, {kGold, coinFace}, {kGoldDark, coinMarks}, {kGoldLight, coinShine}});
        case S::Lock: return coloured({{kSteelLight, lockShackle}, {kSteel, lockBody}, {kSteelLight, lockShine}, {kInk, lockKeyhole}});
        case S::StarEmpty: return {1, false, {{kShade, starHollow}, {{0.85f, 0.86f, 0.9f, 1}, starLine}}};
        case S::Star: return coloured({{kGoldDark, starRim}, {kGold, starFace}, {kGoldLight, starGlint}});
        case S::Pause: return mono(pause);
        case S::Play: return mono(play);
        case S::Cross: return mono(cross);
        case S::Wiper: return mono(wiper);
        case S::Light: return mono(light);
        case S::Train1:
            return coloured({{kInk, steamDark}, {{0.12f, 0.5f, 0.28f, 1}, steamBody}, {kGold, steamBands}, {kRed, steamWheels}, {kInk, steamDetail}}, 2);
        case S::Train2:
            return coloured({{kInk, dieselDark}, {kYellow, dieselBody}, {{0.12f, 0.3f, 0.7f, 1}, dieselBand}, {kGlass, dieselGlass}, {kSteel, dieselWheels}}, 2);
        case S::Train3:
            return coloured({{kInk, electricDark}, {kRed, electricBody}, {kWhite, electricBand}, {kGlass, electricGlass}, {kSteel, electricWheels}}, 2);
        case S::Train4:
            return coloured({{kInk, fastDark}, {{0.95f, 0.96f, 0.98f, 1}, fastBody}, {kBlue, fastBand}, {kGlass, fastGlass}}, 2);
        case S::Gear: return mono(gear);
        case S::SoundOff: return mono(soundOff);
        case S::Sound: return mono(sound);
        case S::MusicOff: return mono(musicOff);
        case S::Music: return mono(music);
        case S::Info: return mono(info);
        case S::Home: return mono(home);
        case S::Back: return mono(back);
        case S::Shop: return mono(shop);
        case S::Fuel: return coloured({{kInk, fuelHose}, {kRed, fuelBody}, {kCream, fuelPanel}, {kRedDark, fuelDrop}});
        case S::Repair: return coloured({{kSteel, spanner}, {kSteelLight, spannerShine}});
        case S::Wash: return coloured({{kBlue, washDrops}, {kBlueLight, washShine}, {kWhite, washBubbles}});
        case S::Coach:
            return coloured({{kInk, coachDark}, {kSteelDark, coachRoof}, {{0.16f, 0.55f, 0.3f, 1}, coachBody}, {kCream, coachBand}, {kGlass, coachGlass}, {kSteel, coachWheels}}, 2);
        case S::Bank: return coloured({{kCream, bankStone}, {kGold, bankCoin}});
        case S::Gift: return coloured({{kRed, giftBox}, {kRedDark, giftLid}, {kGold, giftRibbon}});
        case S::Quest: return coloured({{kCream, questPaper}, {kTan, questRolls}, {kSteelDark, questLines}, {kGreen, questTick}});
        case S::Rank0: return coloured({{kSteelDark, shieldOuter}, {kSlate, shieldInner}});
        case S::Rank1: return insignia(kBronzeDark, kBronze, chevrons<1>);
        case S::Rank2: return insignia(kBronzeDark, kBronze, chevrons<2>);
        case S::Rank3: return insignia(kBronzeDark, kBronze, chevrons<3>);
        case S::Rank4: return insignia(kSteelDark, kSteelLight, bars<1>);
        case S::Rank5: return insignia(kSteelDark, kSteelLight, bars<2>);
        case S::Rank6: return insignia(kSteelDark, kSteelLight, bars<3>);
        case S::Rank7: return insignia(kGoldDark, kGold, stars<1>);
        case S::Rank8: return insignia(kGoldDark, kGold, stars<2>);
        case S::Rank9: return insignia(kGoldDark, kGold, stars<3>);
        case S::Rank10: return coloured({{kGoldDark, shieldOuter}, {kNavy, shieldInner}, {kGreen, laurel}, {kGold, laurelStar}});
        case S::Rank: return coloured({{kBlue, rankRibbonBlue}, {kRed, rankRibbonRed}, {kGoldDark, rankDisc}, {kGold, rankFace}, {kGoldDark, rankStar}});
        case S::Video: return coloured({{kRed, videoScreen}, {kWhite, videoPlay}});
        case S::Clock: return coloured({{kInk, clockRim}, {kWhite, clockFace}, {kInk, clockHands}});
        case S::Check: return coloured({{kGreen, check}});
        case S::Exit: return mono(exitDoor);
        case S::Map: return coloured({{kCream, mapLight}, {kTan, mapShade}, {kRedDark, mapRoute}, {kRed, mapPin}, {kWhite, mapPinHole}});
        case S::Wheel:
            return coloured({{kInk, wheelRim}, {kYellow, wheelDisc}, {kBlue, wheelEven}, {kInk, wheelHub}, {kWhite, wheelPin}});
        case S::Pointer: return coloured({{kRed, pointerBody}, {kWhite, pointerPin}});
        case S::Upgrade: return coloured({{kGreen, upgrade}});
        case S::Speed: return mono(speed);
        case S::Brake: return mono(brake);
        case S::Control: return mono(control);
        case S::StarGlyph: return mono(starGlyph);
        case S::GiftGlyph: return mono(giftGlyph);
        case S::QuestGlyph: return mono(questGlyph);
        case S::WheelGlyph: return mono(wheelGlyph);
        case S::BankGlyph: return mono(bankStone);
        case S::VideoGlyph: return mono(videoGlyph);
        case S::MapGlyph: return mono(mapGlyph);
        case S::UpgradeGlyph: return mono(upgrade);
        default: return {};
    }
}

}  // namespace

const Picture& picture(SpriteShape shape) {
    // Built on the first call and never changed afterwards, so the references returned stay valid
    // as long as the program runs. The language makes this initialisation happen once even if
    // several threads call at the same time.
    static const std::array<Picture, kIconCount> pictures = [] {
        std::array<Picture, kIconCount> all;
        for (int i = 0; i < kIconCount; ++i) all[static_cast<size_t>(i)] = make(static_cast<SpriteShape>(static_cast<int>(SpriteShape::ArrowLeft) + i));
        return all;
    }();
    static const Picture none;
    // This test has to come before the subtraction below, as a shape outside the icon range would
    // index past the array.
    if (!isIcon(shape)) return none;
    return pictures[static_cast<size_t>(static_cast<int>(shape) - static_cast<int>(SpriteShape::ArrowLeft))];
}

}  // namespace tsim::gl
