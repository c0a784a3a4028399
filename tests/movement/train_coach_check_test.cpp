/*
 * Checks which coach objects Train_Coach_CHECK shows for the selected train, and when its position
 * reset moves coaches onto their markers. The fixture builds eight coaches and eight markers in a
 * test world; a test then changes saved values or the arrays, steps the world so that the
 * component acts on them, and inspects the scene. Problems the component reports are gathered in
 * world.errors, so a test can tell a reported failure from a silent one.
 */
#include <gtest/gtest.h>

#include "movement/Train_Coach_CHECK.h"
#include "platform/core/Transform.h"
#include "platform/store/PrefStore.h"
#include "state/PrefKeys.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

class TrainCoachCheckTest : public ::testing::Test {
protected:
    TrainCoachCheckTest() {
        PrefStore::useMemory();
        check = world.add<Train_Coach_CHECK>("CoachCheck");
        for (int i = 0; i < 8; ++i) {
            SceneObject* coach = world.create("Coach" + std::to_string(i));
            // Coaches start hidden, so one found active after a step was switched on by the
            // component or by the test itself.
            coach->SetActive(false);
            coach->transform().setPosition(Vec3(0, 0, -10.0f * static_cast<float>(i)));
            coach->transform().setEulerAngles(Vec3(0, 5.0f * static_cast<float>(i), 0));
            check->Coach_Obj.emplace_back(coach);
            SceneObject* marker = world.create("Place" + std::to_string(i));
            // Markers differ from the coaches in x and y as well, so a move shows even at index 0,
            // where both have z = 0.
            marker->transform().setPosition(Vec3(1, 2, -12.0f * static_cast<float>(i)));
            check->Coach_POS_Obj.emplace_back(marker);
        }
    }
    std::string activeCoaches() const {
        std::string out;
        for (const auto& c : check->Coach_Obj) out += c->activeSelf() ? '1' : '0';
        return out;
    }

    test::TestWorld world;
    Train_Coach_CHECK* check = nullptr;
};

TEST_F(TrainCoachCheckTest, ShowsAsManyCoachesAsTheSelectedTrainOwns) {
    PrefStore::SetInt(keys::SELECTED_TRAIN, 3);
    PrefStore::SetInt(keys::trainCoach(3), 5);
    // Another train's larger count: reading the wrong key would show eight coaches instead of
    // five.
    PrefStore::SetInt(keys::trainCoach(1), 8);
    check->Coach_Obj[6]->SetActive(true);  // the scene's own state beyond the owned coaches stays
    world.step();
    EXPECT_EQ(activeCoaches(), "11111010");
    EXPECT_EQ(Train_Coach_CHECK::instance.get(), check);
}

TEST_F(TrainCoachCheckTest, ATrainNumberWithoutCoachesShowsNone) {
    // No coach count is stored for train 7, and the missing value has to act as zero without an
    // error.
    PrefStore::SetInt(keys::SELECTED_TRAIN, 7);
    world.step();
    EXPECT_EQ(activeCoaches(), "00000000");
    EXPECT_TRUE(world.errors.empty());
}

TEST_F(TrainCoachCheckTest, MoreCoachesThanObjectsIsReportedAfterShowingThoseThatExist) {
    PrefStore::SetInt(keys::SELECTED_TRAIN, 1);
    PrefStore::SetInt(keys::trainCoach(1), 9);
    world.step();
    EXPECT_EQ(activeCoaches(), "11111111");
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("CoachCheck/Train_Coach_CHECK.Coach_Obj"), std::string::npos) << world.errors[0];
}

TEST_F(TrainCoachCheckTest, PositionResetMovesAllEightCoachesButNotTheirRotation) {
    world.step();
    check->Coach_POS_Reset();
    for (int i = 0; i < 8; ++i) {
        const Transform& coach = check->Coach_Obj[i]->transform();
        EXPECT_EQ(coach.position(), check->Coach_POS_Obj[i]->transform().position()) << i;
        EXPECT_NEAR(coach.eulerAngles().y, 5.0f * static_cast<float>(i), 1e-3) << i;
    }
}

TEST_F(TrainCoachCheckTest, PositionResetDoesNothingWithoutTheEighthMarker) {
    world.step();
    // A missing last marker makes the reset return silently, whereas a gap earlier in the array,
    // as in the next test, is logged.
    check->Coach_POS_Obj[7] = nullptr;
    check->Coach_POS_Reset();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(check->Coach_Obj[i]->transform().position(), Vec3(0, 0, -10.0f * static_cast<float>(i))) << i;
    EXPECT_TRUE(world.errors.empty());
}

TEST_F(TrainCoachCheckTest, APositionResetWithBrokenMarkersMovesNothingAndLeavesTheCallerRunning) {
    world.step();
    // Markers 0 to 2 are still valid here, yet coach 0 must stay put: the markers are checked
    // before the first coach moves, so a reset is all or nothing.
    check->Coach_POS_Obj[3] = nullptr;
    check->Coach_POS_Reset();  // returns normally: a station stop calling it goes on
    EXPECT_EQ(check->Coach_Obj[0]->transform().position(), Vec3(0, 0, 0));
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("Coach_POS_Obj"), std::string::npos) << world.errors[0];

    // A short marker array is the same broken place: it moves nothing and is not logged again.
    check->Coach_POS_Obj.resize(5);
    // Marker 0 stands at (1, 2, 0), so an unwanted move would change z from 3 to 0.
    check->Coach_Obj[0]->transform().setPosition(Vec3(1, 2, 3));
    check->Coach_POS_Reset();
    EXPECT_EQ(check->Coach_Obj[0]->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(world.errors.size(), 1u);
}

TEST_F(TrainCoachCheckTest, TheInstanceReadsEmptyOnceTheSceneIsGone) {
    world.step();
    ASSERT_TRUE(Train_Coach_CHECK::instance);
    world.engine.destroy(&check->gameObject());
    world.step();
    EXPECT_FALSE(Train_Coach_CHECK::instance);
}

}  // namespace
}  // namespace tsim
