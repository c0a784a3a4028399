/*
 * Pins down the geometry of transforms: the axis and angle conventions, the path between local and
 * world space through parents, and the revision counter that reports changes. Expected values are
 * worked out by hand or built from single-axis turns, so the code is not checked against itself.
 * Rotations are compared as rotations wherever several sets of angles describe the same one. Local
 * values are stored relative to the parent, so most tests build a rotated or scaled parent first
 * and then read world values below it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Transform.h"
#include "support/SpaceAssertions.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// An absolute tolerance for single-precision results; sums of rotations and scales do not come out
// exact.
constexpr float kEps = 1e-4f;
using test::near;
using test::sameRotation;

// Smallest difference of two angles in degrees.
float angleGap(float a, float b) { return std::fabs(math::deltaAngle(a, b)); }

class TransformSpace : public ::testing::Test {
protected:
    // Returns a reference to a transform owned by the world, valid while its object lives. Names
    // may repeat, as the loops below show.
    Transform& make(const std::string& name, SceneObject* parent = nullptr) { return world.create(name, parent)->transform(); }
    test::TestWorld world;
};

TEST_F(TransformSpace, EulerAnglesTurnTheAxesOfALeftHandedSpace) {
    struct Case {
        Vec3 euler;
        Vec3 axis, expected;
    };
    // Each row turns about one axis only, so these cases fix the direction of each turn and say
    // nothing of the order of the three. The next test covers the order.
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // yaw right: forward turns to +X
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // pitch down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // roll: right turns up
        {{0, 180, 0}, {0, 0, 1}, {0, 0, -1}},
        {{-90, 0, 0}, {0, 1, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        Transform& t = make("t");
        t.setEulerAngles(c.euler);
        EXPECT_TRUE(near(t.rotation() * c.axis, c.expected)) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
}

TEST_F(TransformSpace, EulerAnglesApplyZThenXThenY) {
    const Vec3 euler(30, 45, 60);
    const Vec3 v(0.3f, -0.5f, 0.8f);
    // The innermost turn comes first: roll by 60, then pitch by 30, then yaw by 45. All three
    // angles differ, so another order would give another vector.
    const Vec3 stepwise = math::angleAxis(45, {0, 1, 0}) * (math::angleAxis(30, {1, 0, 0}) * (math::angleAxis(60, {0, 0, 1}) * v));
    EXPECT_TRUE(near(math::fromEuler(euler) * v, stepwise));
}

TEST_F(TransformSpace, EulerAnglesReadBackAsTheyWereSet) {
    // Each pitch lies strictly between -90 and 90 degrees, with 350 standing for -10 and 270.5 for
    // -89.5. Beyond that range the same rotation has a second set of angles and need not read back
    // as set. Two cases stop half a degree short of the pole.
    const Vec3 cases[] = {
        {10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {45, 135, 225}, {89.5f, 10, 20}, {270.5f, 40, 300}, {80, 200, 100},
    };
    for (const Vec3& e : cases) {
        Transform& t = make("t");
        t.setEulerAngles(e);
        const Vec3 back = t.eulerAngles();
        // Compared around the circle: an angle set as 0 may come back as 359.999, which is a gap
        // of 0.001 and not of nearly 360.
        EXPECT_LT(angleGap(back.x, e.x), 0.01f) << e.x << "," << e.y << "," << e.z << " read back x " << back.x;
        EXPECT_LT(angleGap(back.y, e.y), 0.01f) << e.x << "," << e.y << "," << e.z << " read back y " << back.y;
        EXPECT_LT(angleGap(back.z, e.z), 0.01f) << e.x << "," << e.y << "," << e.z << " read back z " << back.z;
        for (float a : {back.x, back.y, back.z}) {
            // The range is half open: 0 may be returned, 360 may not, and negative angles have to
            // be wrapped.
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

TEST_F(TransformSpace, StraightUpOrDownEulerAnglesStillGiveTheSameRotation) {
    // At a pitch of 90 degrees yaw and roll turn about the same line, and only their difference
    // counts: (90, 30, 20) is the same rotation as (90, 10, 0). The angles cannot be recovered, so
    // only the rotations are compared.
    for (const Vec3& e : {Vec3(90, 30, 20), Vec3(-90, 30, 20), Vec3(90, 0, 0)}) {
        const Vec3 back = math::toEuler(math::fromEuler(e));
        EXPECT_TRUE(sameRotation(math::fromEuler(back), math::fromEuler(e))) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(TransformSpace, WorldValuesGoThroughRotatedAndScaledParents) {
    Transform& root = make("root");
    root.setLocalPosition({10, 0, 0});
    root.setLocalEulerAngles({0, 90, 0});
    root.setLocalScale({2, 2, 2});
    Transform& child = make("child", &root.gameObject());
    child.setLocalPosition({1, 0, 0});
    child.setLocalEulerAngles({0, 30, 0});
    Transform& grandchild = make("grandchild", &child.gameObject());
    grandchild.setLocalPosition({0, 0, 1});

    // Root's scale makes (1, 0, 0) into (2, 0, 0), its yaw of 90 turns that to (0, 0, -2), and its
    // position adds 10 on X. Scale, turn, move: another order gives another point.
    EXPECT_TRUE(near(child.position(), {10, 0, -2}));
    // Turns about the same axis add up: 90 from the root and 30 from the child.
    EXPECT_NEAR(child.eulerAngles().y, 120.0f, 1e-3f);
    // (0,0,1) turned by 120 degrees about Y, scaled by 2, from the child's position.
    const float r = glm::radians(120.0f);
    EXPECT_TRUE(near(grandchild.position(), Vec3(10, 0, -2) + 2.0f * Vec3(std::sin(r), 0, std::cos(r))));
    EXPECT_TRUE(near(grandchild.lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(near(grandchild.forward(), {std::sin(r), 0, std::cos(r)}));

    // A world position is stored as a local one, so the setter has to undo the scale and turn of
    // both parents for the getter to return the same point.
    grandchild.setPosition({3, 4, 5});
    EXPECT_TRUE(near(grandchild.position(), {3, 4, 5}));
    grandchild.setRotation(math::fromEuler({0, 10, 0}));
    EXPECT_TRUE(sameRotation(grandchild.rotation(), math::fromEuler({0, 10, 0})));
    // The parents turn by 120 degrees in all, so a world yaw of 10 needs a local yaw of 10 - 120 =
    // -110.
    EXPECT_TRUE(sameRotation(grandchild.localRotation(), math::fromEuler({0, -110, 0})));
}

TEST_F(TransformSpace, TransformPointAndItsInverseRoundTrip) {
    Transform& a = make("a");
    a.setLocalPosition({1, 2, 3});
    a.setLocalEulerAngles({20, 40, 60});
    // An uneven scale above a turned child skews space, which no single position, rotation and
    // scale can describe. The inverse therefore has to undo the chain level by level.
    a.setLocalScale({2, 0.5f, 3});
    Transform& b = make("b", &a.gameObject());
    b.setLocalPosition({-4, 1, 0.5f});
    b.setLocalEulerAngles({-30, 15, 5});
    b.setLocalScale({1, 4, 0.25f});
    for (const Vec3& p : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(-3, 7, 2), Vec3(100, -50, 25)}) {
        // The tolerance is wider than usual because the points go up to 100 and pass through two
        // uneven scales in single precision. Both directions are tried, as one alone could hide a
        // wrong order.
        EXPECT_TRUE(near(b.inverseTransformPoint(b.transformPoint(p)), p, 1e-3f));
        EXPECT_TRUE(near(b.transformPoint(b.inverseTransformPoint(p)), p, 1e-3f));
    }
    EXPECT_TRUE(near(b.transformPoint({0, 0, 0}), b.position()));
}

TEST_F(TransformSpace, LookAtPointsForwardAtTheTargetAndKeepsUpUp) {
    Transform& parent = make("parent");
    // The parent is rolled by 15 degrees, so an eye that is upright in local space would be tilted
    // in the world. Only a result worked out in world space passes.
    parent.setLocalEulerAngles({0, 70, 15});
    parent.setLocalPosition({2, 0, 0});
    Transform& eye = make("eye", &parent.gameObject());
    eye.setLocalPosition({0, 1, 0});

    const Vec3 target(5, 1, 8);
    eye.lookAt(target);
    EXPECT_TRUE(near(eye.forward(), glm::normalize(target - eye.position())));
    // A level right axis rules out roll but would also hold upside down, hence the check on up
    // that follows.
    EXPECT_NEAR(eye.right().y, 0.0f, kEps);  // no roll
    EXPECT_GT(eye.up().y, 0.0f);

    Transform& plain = make("plain");
    plain.lookAt({1, 0, 1});
    // Equal distances along X and Z put the target halfway between forward and right, a yaw of 45.
    EXPECT_NEAR(plain.eulerAngles().y, 45.0f, 1e-3f);

    const Quat before = plain.rotation();
    // The direction to the target has zero length and cannot be normalised, so the call must leave
    // the rotation alone rather than store invalid numbers.
    plain.lookAt(plain.position());  // nowhere to look: keeps its heading
    EXPECT_TRUE(sameRotation(plain.rotation(), before));
}

TEST_F(TransformSpace, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    Transform& parent = make("parent");
    parent.setLocalPosition({5, 0, 0});
    parent.setLocalEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});

    Transform& kept = make("kept");
    kept.setLocalPosition({1, 2, 3});
    kept.setLocalEulerAngles({0, 30, 0});
    // Keeping the world pose means rewriting the local values: the yaw becomes 30 - 90 = -60 and
    // the scale 1 / 2 = 0.5.
    kept.setParent(&parent, true);
    EXPECT_TRUE(near(kept.position(), {1, 2, 3}));
    EXPECT_NEAR(kept.eulerAngles().y, 30.0f, 1e-3f);
    EXPECT_TRUE(near(kept.lossyScale(), {1, 1, 1}));
    EXPECT_EQ(kept.parent(), &parent);

    Transform& local = make("local");
    local.setLocalPosition({1, 2, 3});
    // Here the local values stay and the world pose jumps: (1, 2, 3) is doubled, turned to (6, 4,
    // -2) and moved by 5 on X, giving (11, 4, -2).
    local.setParent(&parent, false);
    EXPECT_TRUE(near(local.localPosition(), {1, 2, 3}));
    EXPECT_TRUE(near(local.position(), parent.transformPoint({1, 2, 3})));

    kept.setParent(nullptr, true);
    EXPECT_TRUE(near(kept.position(), {1, 2, 3}));
    // Without a parent, local and world values are the same, so the scale goes back from 0.5 to 1.
    EXPECT_TRUE(near(kept.localScale(), {1, 1, 1}));
    EXPECT_EQ(parent.childCount(), 1);
    // The child that left must not leave a gap: the remaining one moves to index 0.
    EXPECT_EQ(parent.child(0), &local);
}

TEST_F(TransformSpace, AnObjectCannotBecomeItsOwnAncestor) {
    Transform& a = make("a");
    Transform& b = make("b", &a.gameObject());
    // Accepting this would close a loop, and a walk up the parents would find no end. The call is
    // refused and both links stay as they were.
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST_F(TransformSpace, EverySetterMovesTheRevisionOnAndReadsDoNot) {
    Transform& t = make("t");
    // The lambdas capture nothing, so they convert to plain function pointers. All run in turn on
    // one transform, each starting from what the one before left.
    const struct {
        const char* what;
        void (*change)(Transform&);
    } setters[] = {
        {"local position", [](Transform& x) { x.setLocalPosition({1, 0, 0}); }},
        {"local rotation", [](Transform& x) { x.setLocalRotation(Quat(1, 0, 0, 0)); }},
        {"local scale", [](Transform& x) { x.setLocalScale({2, 2, 2}); }},
        {"local euler angles", [](Transform& x) { x.setLocalEulerAngles({0, 10, 0}); }},
        {"world position", [](Transform& x) { x.setPosition({0, 3, 0}); }},
        {"world rotation", [](Transform& x) { x.setRotation(Quat(1, 0, 0, 0)); }},
        {"euler angles", [](Transform& x) { x.setEulerAngles({0, 20, 0}); }},
        {"rotate", [](Transform& x) { x.rotate({0, 5, 0}); }},
        {"translate", [](Transform& x) { x.translate({1, 0, 0}); }},
        {"look at", [](Transform& x) { x.lookAt({10, 0, 10}); }},
    };
    for (const auto& s : setters) {
        const auto before = t.revision();
        s.change(t);
        // Growth by any amount will do, so a setter may be built on others and count more than
        // once.
        EXPECT_GT(t.revision(), before) << s.what;
    }
    const auto settled = t.revision();
    (void)t.position();
    (void)t.rotation();
    (void)t.forward();
    // A getter that moved the revision would make those who watch it see a change after every
    // read.
    EXPECT_EQ(t.revision(), settled);
}

}  // namespace
}  // namespace tsim
