// The orbit camera, the cab view and the scenic camera triggers.
#include "TrackFixture.h"
#include "driving/CameraOrbit.h"
#include "driving/ExtraCamera_View.h"
#include "driving/TouchScreen_Control.h"

namespace tsim::test {
namespace {

// Positions and angles pass through float rotations, so they are compared with an absolute
// tolerance of 0.001.
constexpr float kTol = 1e-3f;

// Angles are compared as plain numbers, without wrapping: a yaw of -25 and one of 335 would not
// match, so callers pass the form the transform gives back.
void expectNear(const Vec3& got, const Vec3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, kTol) << what;
    EXPECT_NEAR(got.y, want.y, kTol) << what;
    EXPECT_NEAR(got.z, want.z, kTol) << what;
}

class CameraOrbitTest : public TrackTest {
protected:
    // The target stands at (100, 0, 50), away from the origin, so a camera placed relative to the
    // wrong point shows up. The fields are set before the first frame, which is when the start yaw
    // is chosen.
    CameraOrbit* orbit(bool trainSelect = false) {
        SceneObject* target = world.create("Loco");
        target->transform().setPosition(Vec3(100, 0, 50));
        auto* cam = world.add<CameraOrbit>("OrbitCamera");
        cam->target = &target->transform();
        cam->IS_TrainSelect = trainSelect;
        return cam;
    }
    // Where the camera should be for a yaw and pitch around the target.
    static Vec3 placed(const CameraOrbit& cam, float yaw, float pitch) {
        // The offset is 2 up and `distance` back, turned by pitch and yaw. At yaw 0 and pitch 0
        // that puts the camera at (100, 2, 50 - distance). The distance is read from the camera,
        // so these tests don't depend on its default.
        return cam.target->position() + math::fromEuler(Vec3(pitch, yaw, 0)) * Vec3(0, 2, -cam.distance);
    }
};

TEST_F(CameraOrbitTest, StartsBehindAndAboveTheTargetAtYawMinus25) {
    CameraOrbit* cam = orbit();
    world.step();
    EXPECT_FLOAT_EQ(cam->yaw(), -25);
    EXPECT_FLOAT_EQ(cam->pitch(), 0);
    expectNear(cam->transform().position(), placed(*cam, -25, 0), "position");
    // The yaw of -25 reads back from the transform as 360 - 25 = 335.
    expectNear(cam->transform().eulerAngles(), Vec3(0, 335, 0), "rotation");
}

TEST_F(CameraOrbitTest, TrainSelectionCameraStartsFromItsOwnYaw) {
    CameraOrbit* cam = orbit(true);
    // This has to be set before the first frame: with IS_TrainSelect the start yaw is taken from
    // the transform instead of being -25.
    cam->transform().setEulerAngles(Vec3(0, 140, 0));
    world.step();
    EXPECT_NEAR(cam->yaw(), 140, kTol);
}

TEST_F(CameraOrbitTest, PitchStaysWithinItsLimitsAndWrapsBeyondAFullTurn) {
    struct Row {
        const char* what;
        float yMin, yMax;
        float vertical;  // one drag step
        float pitch;
    };
    // The pitch moves against the drag, so -30 gives 30. In the last row 370 gives -370; adding a
    // full turn makes it -10, which lies inside -30 to 80. A clamp without the wrap would have
    // stopped at -30.
    const Row rows[] = {
        {"inside the range", -20, 80, -30, 30},
        {"clamped at the top", -20, 80, -200, 80},
        {"clamped at the bottom", -20, 80, 50, -20},
        {"-370 wraps to -10 before the clamp", -30, 80, 370, -10},
    };
    for (const Row& row : rows) {
        CameraOrbit* cam = orbit();
        cam->yMinLimit = row.yMin;
        cam->yMaxLimit = row.yMax;
        world.step();
        cam->PlayerRotation(0, row.vertical);
        EXPECT_NEAR(cam->pitch(), row.pitch, kTol) << row.what;
        expectNear(cam->transform().position(), placed(*cam, -25, row.pitch), row.what);
        // Removes this row's camera, so that the next row starts from a fresh one with yaw -25 and
        // pitch 0.
        Destroy(&cam->gameObject());
        world.step();
    }
}

TEST_F(CameraOrbitTest, ADragKeepsTurningTheCameraUntilTheLiftedFingersInertiaIsGone) {
    CameraOrbit* cam = orbit();
    world.step();
    cam->Touch_Down();
    cam->PlayerRotation(1, 0);
    EXPECT_FLOAT_EQ(cam->yaw(), -22) << "3 degrees per unit of drag";
    EXPECT_FLOAT_EQ(cam->yawRate(), 3);

    // No new drag arrives in this frame, yet the yaw goes from -22 to -19, because the stored rate
    // of 3 is applied again.
    world.step();
    EXPECT_FLOAT_EQ(cam->yaw(), -19) << "the last drag step goes on each frame while the finger rests";
    world.step();
    EXPECT_FLOAT_EQ(cam->yawRate(), 3);

    cam->Touch_UP();
    float lastRate = cam->yawRate();
    int steps = 0;
    // The bound of 100 steps keeps a rate that never reaches zero from hanging the test.
    while (cam->yawRate() > 0 && steps < 100) {
        world.step();
        ++steps;
        // The step that ends the inertia is left out of the comparison, because it sets the rate
        // to zero instead of taking off a plain 0.1.
        if (cam->yawRate() > 0) {
            EXPECT_NEAR(lastRate - cam->yawRate(), 0.1f, 1e-4f) << "step " << steps;
        }
        lastRate = cam->yawRate();
    }
    EXPECT_EQ(cam->yawRate(), 0);
    // From 3 in steps of 0.1, stopping once within a step of zero: float rounding leaves
    // 0.1000006 after 29 steps, so the 30th ends it.
    EXPECT_EQ(steps, 30);
    const float restingYaw = cam->yaw();
    world.step(5);
    EXPECT_FLOAT_EQ(cam->yaw(), restingYaw);
    expectNear(cam->transform().position(), placed(*cam, restingYaw, 0), "placed at the final yaw");
}

TEST_F(CameraOrbitTest, AFingerDownHoldsTheInertiaAndTwoLiftsDoNotDecayTwiceAsFast) {
    CameraOrbit* cam = orbit();
    world.step();
    cam->PlayerRotation(-2, 1);  // yaw rate -6, pitch rate 1
    cam->Touch_UP();
    // Both rates move towards zero by 0.1 a frame whatever their sign: after three frames -6 has
    // become -5.7 and 1 has become 0.7.
    world.step(3);
    EXPECT_NEAR(cam->yawRate(), -5.7f, 1e-4f);
    EXPECT_NEAR(cam->pitchRate(), 0.7f, 1e-4f);

    cam->Touch_Down();
    world.step(3);
    EXPECT_NEAR(cam->yawRate(), -5.7f, 1e-4f) << "no decay while the finger is down";

    cam->Touch_UP();
    cam->Touch_UP();
    // Two frames of a single decay lead from -5.7 to -5.5. If the second lift had started another
    // decay, the rate would be -5.3.
    world.step(2);
    EXPECT_NEAR(cam->yawRate(), -5.5f, 1e-4f);
}

TEST_F(CameraOrbitTest, EnablingClearsTheInertia) {
    CameraOrbit* cam = orbit();
    world.step();
    cam->PlayerRotation(1, 1);
    // No frame runs between the two calls, so the rates have to be cleared by the switching itself
    // and not by a later update.
    cam->setEnabled(false);
    cam->setEnabled(true);
    EXPECT_EQ(cam->yawRate(), 0);
    EXPECT_EQ(cam->pitchRate(), 0);
}

TEST_F(CameraOrbitTest, LastRotationTakesOverARotationSetFromOutside) {
    CameraOrbit* cam = orbit();
    world.step();
    // A tilt of -10 can read back as 350, just as the start yaw reads back as 335. Taken over
    // unchanged, 350 would count as a steep upward pitch.
    cam->transform().setEulerAngles(Vec3(-10, 90, 0));  // tilted down
    cam->Last_Rotation();
    EXPECT_NEAR(cam->yaw(), 90, kTol);
    EXPECT_NEAR(cam->pitch(), -10, kTol) << "a downward tilt stays below the horizon";
    // A drag of zero turns nothing but still applies the limits, so the pitch taken over must
    // survive them.
    cam->PlayerRotation(0, 0);
    EXPECT_NEAR(cam->pitch(), -10, kTol);
}

TEST_F(CameraOrbitTest, WithoutATargetTheCameraStaysPut) {
    auto* cam = world.add<CameraOrbit>("OrbitCamera");
    cam->transform().setPosition(Vec3(1, 2, 3));
    // Both the frame update and the drag have to cope with the unset target, and neither reports
    // it.
    world.step();
    cam->PlayerRotation(1, 1);
    world.step();
    expectNear(cam->transform().position(), Vec3(1, 2, 3), "position");
    EXPECT_TRUE(world.errors.empty());
}

using CabViewTest = TrackTest;

TEST_F(CabViewTest, AHorizontalDragTurnsTheViewWithinFifteenDegreesOfAhead) {
    struct Row {
        float pitchBefore;
        float horizontal;
        Vec3 angles;  // pitch, yaw, roll afterwards
    };
    const Row rows[] = {
        {0, 10.0f / 6, {8, 10, 0}},    // within the arc: keeps its yaw, pitch 8
        {0, 20.0f / 6, {8, 15, 0}},    // just past the right edge: back to it
        {0, -30.0f / 6, {8, 345, 0}},  // just past the left edge
        {0, -10.0f / 6, {8, 350, 0}},
        {0, 100.0f / 6, {8, 15, 0}},   // far round in one swipe: back to the nearer edge
        {0, -100.0f / 6, {8, 345, 0}},
        {3, 0, {3, 0, 0}},             // exactly ahead is outside the arc's test too
    };
    for (const Row& row : rows) {
        auto* cab = world.add<TouchScreen_Control>("CabCamera");
        cab->transform().setLocalEulerAngles(Vec3(row.pitchBefore, 0, 0));
        world.step();
        cab->PlayerRotation(row.horizontal, 50);
        const Vec3 e = cab->transform().localEulerAngles();
        const std::string what = "turned by " + std::to_string(row.horizontal * 6);
        EXPECT_NEAR(e.x, row.angles.x, kTol) << what;
        EXPECT_NEAR(std::fmod(e.y + 360.0f, 360.0f), row.angles.y, kTol) << what;
        EXPECT_NEAR(e.z, row.angles.z, kTol) << what;
    }
}

TEST_F(CabViewTest, TheViewCannotBeDraggedPastAnEdgeStepByStep) {
    auto* cab = world.add<TouchScreen_Control>("CabCamera");
    world.step();
    for (int i = 0; i < 10; ++i) cab->PlayerRotation(1, 0);  // 6 degrees at a time to the right
    EXPECT_NEAR(cab->transform().localEulerAngles().y, 15, kTol);
    // From 15 the yaw goes 9, 3, -3, -9, -15, and the next step to -21 is brought back to -15,
    // which reads as 345.
    for (int i = 0; i < 10; ++i) cab->PlayerRotation(-1, 0);
    EXPECT_NEAR(cab->transform().localEulerAngles().y, 345, kTol);
}

using ScenicCameraTest = TrackTest;

TEST_F(ScenicCameraTest, StartShowsStopHidesAndBothLeaveItHidden) {
    struct Row {
        bool start, stop, shownBefore, shownAfter;
    };
    // Each row starts from the state that makes a wrong result visible, except the one with both
    // flags, which starts hidden and must end hidden. With neither flag the shown camera stays
    // shown.
    const Row rows[] = {
        {true, false, false, true},
        {false, true, true, false},
        {true, true, false, false},
        {false, false, true, true},
    };
    for (const Row& row : rows) {
        SceneObject* camera = world.create("ScenicCamera");
        camera->SetActive(row.shownBefore);
        // The fixture puts each new trigger 10 further along x, so the rows' triggers don't share
        // a place.
        auto* view = triggerWith<ExtraCamera_View>("ScenicTrigger");
        view->START = row.start;
        view->STOP = row.stop;
        view->Camera_Obj = camera;
        pass(view);
        EXPECT_EQ(camera->activeSelf(), row.shownAfter) << "START " << row.start << " STOP " << row.stop;
    }
}

TEST_F(ScenicCameraTest, OtherTrainsAndAnUnsetCameraAreIgnored) {
    SceneObject* camera = world.create("ScenicCamera");
    camera->SetActive(false);
    auto* view = triggerWith<ExtraCamera_View>("ScenicTrigger");
    view->START = true;
    view->Camera_Obj = camera;
    // START is set and the camera is hidden, so any reaction to a mover not named "Train" would
    // show it.
    pass(&view->gameObject(), mover("AITrain"));
    EXPECT_FALSE(camera->activeSelf());

    auto* unset = triggerWith<ExtraCamera_View>("ScenicTrigger2");
    // Setting both flags makes the trigger reach for its missing camera in either role.
    unset->START = unset->STOP = true;
    pass(unset);
    EXPECT_TRUE(world.errors.empty());
}

}  // namespace
}  // namespace tsim::test
