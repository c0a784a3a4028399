/*
 * Tests whether turned boxes overlap, in three ways: hand-made arrangements with known answers,
 * thousands of random pairs, and the axis-aligned bounds of one turned box. The random pairs are
 * judged by a second, slower method that projects all corners onto each candidate axis. Both
 * methods rest on the same rule: two convex boxes are apart exactly when their shadows on some
 * axis are apart. Pairs too close to touching are left out of the random test, since rounding
 * could tip them either way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/physics/OrientedBox.h"

namespace tsim {
namespace {

// The rotation must have unit length, or the axes would not be unit vectors and the half sizes
// would be stretched. The default is no turn, with w given first.
OrientedBox makeBox(const Vec3& centre, const Vec3& halfSize, const Quat& rotation = Quat(1, 0, 0, 0)) {
    OrientedBox box;
    box.centre = centre;
    box.halfSize = halfSize;
    for (int i = 0; i < 3; ++i) {
        Vec3 axis(0);
        axis[i] = 1;
        box.axes[i] = rotation * axis;
    }
    return box;
}

// The largest gap between the two boxes' shadows over the 15 candidate axes, found the slow
// way (projecting all corners): > 0 means separated. An independent check of the fast test.
float largestGap(const OrientedBox& a, const OrientedBox& b) {
    auto corners = [](const OrientedBox& box) {
        std::vector<Vec3> out;
        for (int i = 0; i < 8; ++i) {
            Vec3 p = box.centre;
            // Each bit of i picks the side along one axis: i = 5 is binary 101, so the corner lies
            // at plus on axis 0, minus on axis 1 and plus on axis 2.
            for (int k = 0; k < 3; ++k) p += box.axes[k] * box.halfSize[k] * ((i >> k) & 1 ? 1.0f : -1.0f);
            out.push_back(p);
        }
        return out;
    };
    std::vector<Vec3> axes;
    for (int i = 0; i < 3; ++i) {
        axes.push_back(a.axes[i]);
        axes.push_back(b.axes[i]);
        for (int j = 0; j < 3; ++j) {
            const Vec3 c = glm::cross(a.axes[i], b.axes[j]);
            // Nearly parallel edges give a cross product close to zero, whose direction is only
            // rounding noise. The face axes already cover that case.
            if (glm::length(c) > 1e-3f) axes.push_back(glm::normalize(c));
        }
    }
    const auto ca = corners(a), cb = corners(b);
    float gap = -1e9f;
    for (const Vec3& axis : axes) {
        float minA = 1e9f, maxA = -1e9f, minB = 1e9f, maxB = -1e9f;
        for (const Vec3& p : ca) minA = std::min(minA, glm::dot(p, axis)), maxA = std::max(maxA, glm::dot(p, axis));
        for (const Vec3& p : cb) minB = std::min(minB, glm::dot(p, axis)), maxB = std::max(maxB, glm::dot(p, axis));
        // On one axis, shadows from -1 to 1 and from 1.5 to 3.5 give 1.5 - 1 = 0.5, a real gap;
        // overlapping shadows give a negative number. The maximum over the axes is kept because a
        // single separating axis is enough.
        gap = std::max(gap, std::max(minB - maxA, minA - maxB));
    }
    return gap;
}

struct Case {
    const char* what;
    OrientedBox a, b;
    bool overlap;
};

TEST(OrientedBoxTest, KnownArrangements) {
    const Quat yaw45 = glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0));  // local x runs along (1, 0, -1)
    // Two thin rods crossing at right angles, each turned 45 degrees about its own length: only
    // the cross product of their lengths (world up, before the whole scene is turned) separates
    // them, so a test without edge axes would call them overlapping.
    const Quat tilt = glm::normalize(Quat(0.9f, 0.2f, -0.3f, 0.25f));
    // The turn about the rod's own length is applied first and the tilt after it, so both rods
    // share the same tilted frame.
    const Quat rodX = tilt * glm::angleAxis(glm::radians(45.0f), Vec3(1, 0, 0));
    const Quat rodZ = tilt * glm::angleAxis(glm::radians(45.0f), Vec3(0, 0, 1));
    const Vec3 rodHalfX(5, 0.1f, 0.1f), rodHalfZ(0.1f, 0.1f, 5);
    const Vec3 up = tilt * Vec3(0, 1, 0);  // the diamonds reach 0.1414 each way along it

    // Touching counts as overlapping: centres 2 apart with half sizes of 1 each. The skew rods
    // reach 0.1414 each towards the other, 0.2828 together, so an offset of 0.30 leaves them apart
    // and 0.25 makes them cross. The box off the plank is 1.2 * 1.414 = 1.70 from its middle
    // plane, while the two reach only 0.1 + 0.354 across it.
    const Case cases[] = {
        {"apart on x", makeBox({0, 0, 0}, {1, 1, 1}), makeBox({2.5f, 0, 0}, {1, 1, 1}), false},
        {"overlapping", makeBox({0, 0, 0}, {1, 1, 1}), makeBox({1.5f, 0.5f, 0}, {1, 1, 1}), true},
        {"touching faces", makeBox({0, 0, 0}, {1, 1, 1}), makeBox({2, 0, 0}, {1, 1, 1}), true},
        {"one inside the other", makeBox({0, 0, 0}, {5, 5, 5}), makeBox({1, 1, 1}, {0.1f, 0.1f, 0.1f}), true},
        {"flat gate crossed", makeBox({0, 0, 0}, {3, 3, 0}), makeBox({0, 0, 0.5f}, {1, 1, 1}), true},
        {"flat gate not reached", makeBox({0, 0, 0}, {3, 3, 0}), makeBox({0, 0, 1.5f}, {1, 1, 1}), false},
        {"diagonal plank, box in its bounds but off it", makeBox({0, 0, 0}, {2, 0.5f, 0.1f}, yaw45),
         makeBox({1.2f, 0, 1.2f}, {0.25f, 0.25f, 0.25f}), false},
        {"diagonal plank, box on it", makeBox({0, 0, 0}, {2, 0.5f, 0.1f}, yaw45),
         makeBox({1.0f, 0, -1.0f}, {0.25f, 0.25f, 0.25f}), true},
        {"skew rods apart", makeBox({0, 0, 0}, rodHalfX, rodX), makeBox(up * 0.30f, rodHalfZ, rodZ), false},
        {"skew rods crossing", makeBox({0, 0, 0}, rodHalfX, rodX), makeBox(up * 0.25f, rodHalfZ, rodZ), true},
        {"parallel turned boxes", makeBox({0, 0, 0}, {1, 1, 1}, yaw45), makeBox({1.2f, 0, 1.2f}, {1, 1, 1}, yaw45), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.overlaps(c.b), c.overlap) << c.what;
        // The answer must not depend on which box does the asking.
        EXPECT_EQ(c.b.overlaps(c.a), c.overlap) << c.what << " (swapped)";
    }
}

TEST(OrientedBoxTest, AgreesWithProjectingCornersOnRandomBoxes) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-3, 3), half(0.05f, 2), q(-1, 1);
    auto rotation = [&] {
        Quat r(q(rng), q(rng), q(rng), q(rng));
        // Four numbers near zero have no usable direction, and normalising them would divide by
        // almost nothing, so no turn is used instead.
        return glm::length(r) < 1e-3f ? Quat(1, 0, 0, 0) : glm::normalize(r);
    };
    int checked = 0;
    for (int i = 0; i < 4000; ++i) {
        const OrientedBox a = makeBox({pos(rng), pos(rng), pos(rng)}, {half(rng), half(rng), half(rng)}, rotation());
        const OrientedBox b = makeBox({pos(rng), pos(rng), pos(rng)}, {half(rng), half(rng), half(rng)}, rotation());
        const float gap = largestGap(a, b);
        if (std::abs(gap) < 1e-3f) continue;  // too close to call in floats
        ++checked;
        ASSERT_EQ(a.overlaps(b), gap < 0) << "case " << i << ", gap " << gap;
    }
    // Makes sure that skipping close calls has not quietly emptied the test: more than 3000 of the
    // 4000 pairs must really be compared.
    EXPECT_GT(checked, 3000);
}

TEST(OrientedBoxTest, BoundsHoldTheTurnedBox) {
    // A quarter turn about y lays the long local x along world z, so the half sizes in the world
    // are {1, 0.5, 2}. Around {1, 2, 3} that gives x from 0 to 2, y from 1.5 and z up to 5.
    const OrientedBox box = makeBox({1, 2, 3}, {2, 0.5f, 1}, glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));
    const Aabb b = box.bounds();
    EXPECT_NEAR(b.min.x, 0, 1e-5);
    EXPECT_NEAR(b.max.x, 2, 1e-5);
    EXPECT_NEAR(b.min.y, 1.5f, 1e-5);
    EXPECT_NEAR(b.max.z, 5, 1e-5);
}

}  // namespace
}  // namespace tsim
