#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "driving/DriveScene.h"
#include "driving/LastSave_Station.h"
#include "driving/Station_Distance_Count.h"
#include "driving/TrainDetectingScript.h"
#include "driving/Train_NextStation.h"
#include "movement/TurnRules.h"
#include "platform/text/NumberFormat.h"
#include "state/GameState.h"

namespace tsim {
namespace {

using test::kExactStep;

// A straight line along +z: stations at the given distances, each with a stop zone, the km
// counter, and the restore at start. Built in the load order a level scene uses: the restore
// first, then the controller and the rest of the drive scene, then the line.
struct Line {
    // Station n, counted from 1, sits at index n - 1 in Station and zones but at index n in
    // Station_POINT and MAPPATH_Index, where index 0 is the route's start. A saved stop of 2
    // therefore picks RestPoint2, 1 unit past the second station, turned by 20 degrees, with path
    // index 30. Pass one leg length for each station.
    Line(test::TestWorld& w, const std::vector<float>& stationZ, const std::vector<float>& legKm, bool hubOnZones = false,
         bool restoreFirst = true)
        : world(w) {
        if (restoreFirst) restore = world.add<LastSave_Station>("Restore");
        // The scene brings the controller, so building it between the two conditional lines
        // decides which of the two is added first. That is why it is a pointer filled here and not
        // a plain member.
        scene = std::make_unique<test::DriveScene>(world);
        if (!restoreFirst) restore = world.add<LastSave_Station>("Restore");
        counter = world.add<Station_Distance_Count>("Counter");
        counter->Train = &scene->train->transform();
        counter->Distance_TXT = world.create("DistanceLbl")->AddComponent<Text>();
        counter->STATION_KM = legKm;
        restore->Train_OBJ = scene->train;
        restore->Station_POINT.emplace_back(world.create("RouteStart"));
        restore->MAPPATH_Index.push_back(0);
        for (size_t i = 0; i < stationZ.size(); ++i) {
            const Vec3 at(0, 0, stationZ[i]);
            SceneObject* station = world.create("Station" + std::to_string(i));
            station->transform().setPosition(at);
            counter->Station.emplace_back(&station->transform());
            // The zone is centred on the station and the rest point lies 1 unit further on, so a
            // restored train stands inside the zone and sets it off in the next physics steps.
            auto* zone = scene->trigger<Train_NextStation>("TrainEndPoint", at, Vec3(4, 4, 8));
            zone->StopHERE_OBJ = world.create("StopHere" + std::to_string(i), &zone->gameObject());
            // The hub acts on the name of its own object, and TrainEndPoint is the name that
            // starts a station stop.
            if (hubOnZones) zone->gameObject().AddComponent<TrainDetectingScript>();
            zones.push_back(zone);
            SceneObject* rest = world.create("RestPoint" + std::to_string(i + 1));
            rest->transform().setPosition(at + Vec3(0, 0, 1));
            rest->transform().setEulerAngles(Vec3(0, 10.0f * static_cast<float>(i + 1), 0));
            restore->Station_POINT.emplace_back(rest);
            restore->MAPPATH_Index.push_back(15 * static_cast<int>(i + 1));
        }
    }

    void step(int frames = 1) { world.step(frames, kExactStep); }
    // Jumps the train without touching what lies between, then runs three frames so that physics
    // can report the zone entered or left before the test looks.
    void trainAt(float z, float x = 0) {
        scene->train->transform().setPosition(Vec3(x, 0, z));
        step(3);
    }
    const std::string& kmShown() const { return counter->Distance_TXT->text; }

    test::TestWorld& world;
    std::unique_ptr<test::DriveScene> scene;
    LastSave_Station* restore = nullptr;
    Station_Distance_Count* counter = nullptr;
    std::vector<Train_NextStation*> zones;
};

class StationsTest : public ::testing::Test {
protected:
    // The world member already exists here, but no Line does, so the player's data is in place
    // before any behaviour starts.
    StationsTest() { test::seedPlayer(); }
    test::TestWorld world;
};

// ---- the km counter ----

TEST_F(StationsTest, TheKilometresOfTwelveTwentyAndEightKmLegsNeverGoBack) {
    // A leg counts in proportion to how much nearer its station has come. At z 50 half of the
    // first 100 units are done, 12 * 0.5 = 6; at z 200 it is 12 + 20 * 0.5 = 22.
    Line line(world, {100, 300, 380}, {12, 20, 8});
    line.step();
    EXPECT_EQ(Station_Distance_Count::TotalStation, 3);
    EXPECT_FLOAT_EQ(Station_Distance_Count::TOTAL_Dist, 40);
    EXPECT_EQ(line.kmShown(), "0 km");
    line.trainAt(50);
    EXPECT_EQ(line.kmShown(), "6 km");
    line.trainAt(100);
    EXPECT_EQ(Station_Distance_Count::NextStation, 1);
    EXPECT_EQ(line.kmShown(), "12 km");
    line.trainAt(200);
    EXPECT_EQ(line.kmShown(), "22 km");
    // From x 150 the next station is about 180 units away instead of 100, which taken alone would
    // drop the figure to about 14 km. The counter has to hold the 22 it reached.
    line.trainAt(200, 150);  // the line curves away from the next station
    EXPECT_EQ(line.kmShown(), "22 km");
    EXPECT_FLOAT_EQ(Station_Distance_Count::Current_Dist_KM, 22);
    line.trainAt(300);
    EXPECT_EQ(line.kmShown(), "32 km");
    EXPECT_EQ(Station_Distance_Count::NextStation, 2);
    line.trainAt(380);
    EXPECT_EQ(line.kmShown(), "40 km");
    EXPECT_EQ(Station_Distance_Count::NextStation, 2);  // the last station advances nothing
}

// Restoring stop 2 sets NextStation to 1, the index of that same station, so the first frame
// counts the first leg only. The zone then registers the station and adds the 20 km leg, which
// must not be counted in both places. At z 400 half of the 30 km leg follows: 30 + 15 = 45.
TEST_F(StationsTest, ResumingAtTheSecondOfFourStationsCountsTheFirstLegAlready) {
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 2);
    Line line(world, {100, 300, 500, 700}, {10, 20, 30, 40});
    line.step();  // no physics step yet in the first frame
    EXPECT_EQ(Station_Distance_Count::NextStation, 1);
    EXPECT_EQ(line.kmShown(), "10 km");
    EXPECT_EQ(line.scene->train->transform().position(), Vec3(0, 0, 301));
    EXPECT_NEAR(line.scene->train->transform().eulerAngles().y, 20, 1e-3);
    EXPECT_EQ(TrainScript::SavePoint, 30);
    line.step(3);  // the train's trigger registers the station it rests at
    EXPECT_EQ(Station_Distance_Count::NextStation, 2);
    EXPECT_EQ(line.kmShown(), "30 km");
    line.trainAt(400);
    EXPECT_EQ(line.kmShown(), "45 km");
}

// With the train exactly on station 1 the leg's starting distance is zero, so no proportion can be
// formed from it. The full 10 km must show at once, while NextStation stays 0 until the zone
// reports the train. Halfway to the second station it is 10 + 20 * 0.5 = 20.
TEST_F(StationsTest, ResumingAtTheFirstStationPreCountsNoLegAndStartsAtItsKilometre) {
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 1);
    Line line(world, {100, 300}, {10, 20});
    line.scene->train->transform().setPosition(Vec3(0, 0, 100));  // exactly at the station
    line.restore->Station_POINT[1]->transform().setPosition(Vec3(0, 0, 100));
    line.step();
    EXPECT_EQ(Station_Distance_Count::NextStation, 0);
    EXPECT_EQ(line.kmShown(), "10 km");  // a leg measured from its own station is driven
    line.step(3);                         // the zone registers the train resting in it
    EXPECT_EQ(Station_Distance_Count::NextStation, 1);
    line.trainAt(200);
    EXPECT_EQ(line.kmShown(), "20 km");
}

TEST_F(StationsTest, AStationArrayShorterThanTheLegsIsAReportedSceneError) {
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 3);
    Line line(world, {100, 300}, {10, 20});
    line.restore->Station_POINT.resize(4);  // the restore has a point, the counter no station
    line.restore->MAPPATH_Index.resize(4);
    line.step();
    ASSERT_FALSE(world.errors.empty());
    bool named = false;
    // Other errors may be reported in the same frame, so the owner and field name may turn up
    // anywhere in the list.
    for (const auto& e : world.errors) named = named || e.find("Counter/Station_Distance_Count.Station") != std::string::npos;
    EXPECT_TRUE(named);
}

// ---- resting at a station ----

TEST_F(StationsTest, RestingInAStopZoneRecordsTheStopEveryStepWhileStandingStill) {
    // At speed 20 the zone shows its marker and saves nothing; at speed 0 it hides the marker and
    // writes the stop. Lowering the accuracy from 88 to 87 while the train stands shows that the
    // write is repeated, not done once on arrival.
    Line line(world, {100, 300}, {10, 20});
    line.step();
    GameManager::accuracy = 88;
    GameManager::levelNo = 4;
    GameManager::speed = 20;
    line.trainAt(100);
    EXPECT_TRUE(line.zones[0]->StopHERE_OBJ->activeSelf());
    EXPECT_FALSE(PrefStore::HasKey(keys::SAVE_LAST_STOP));
    GameManager::speed = 0;
    line.step(3);
    EXPECT_FALSE(line.zones[0]->StopHERE_OBJ->activeSelf());
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_STOP), 1);
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_Accuracy), 88);
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_LVL_EXIT), 4);
    GameManager::accuracy = 87;
    line.step(3);
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_Accuracy), 87);
}

TEST_F(StationsTest, RestingAtTheLastStationAfterTheRoutesEndClearsTheSavedStop) {
    Line line(world, {100, 300}, {10, 20});
    line.step();
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 1);
    gameState.isGameCompleted = true;
    line.trainAt(300);
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_STOP), 0);
}

TEST_F(StationsTest, AnEndedDriveKeepsTheRecordItsEndWrote) {
    Line line(world, {100, 300}, {10, 20});
    line.step();
    line.trainAt(100);
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 0);  // as gameOver writes it
    gameState.isGameOver = true;
    line.step(3);
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_STOP), 0);
}

TEST_F(StationsTest, AStationStopSavesEveryKeyOfTheSavedStop) {
    Line line(world, {100, 300, 500}, {10, 20, 30}, /*hubOnZones=*/true);
    line.step();
    line.scene->boardAndDriveOff();
    line.scene->menu->isFirstRight = true;
    TurnRules::applyRightTurn(gameState.turnWindows, /*save=*/true);
    line.scene->controller->aiIndex = 1;
    GameManager::accuracy = 91;
    GameManager::levelNo = 6;
    GameManager::speed = 0;
    // The clock is read before the jump, because the stop begins, and saves it, inside trainAt().
    const int clock = line.scene->controller->secTimer;
    line.trainAt(100);
    EXPECT_EQ(line.scene->controller->state(), DriveState::StationStop);
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_STOP), 1);
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_Accuracy), 91);
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_LVL_EXIT), 6);
    EXPECT_EQ(PrefStore::GetInt(keys::LAST_SAVE_TIMER), clock);
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_AI_TRAIN_RUN), 1);
    EXPECT_EQ(PrefStore::GetInt(keys::FIRST_RT), 1);
    line.step();
    world.runFor(5.1, kExactStep);
    EXPECT_EQ(line.scene->controller->state(), DriveState::Driving);
}

TEST_F(StationsTest, DrivingThroughAStationFailsAndClearsTheSavedStop) {
    Line line(world, {100, 300}, {10, 20}, /*hubOnZones=*/true);
    // Storing the stop after the Line is built still works, since the restore reads it in the
    // first step. Restore point 1 is moved as well, otherwise the resumed train would already rest
    // in the zone at z 101.
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 1);
    line.scene->train->transform().setPosition(Vec3(0, 0, 50));
    line.restore->Station_POINT[1]->transform().setPosition(Vec3(0, 0, 50));  // short of the zone
    line.step();
    GameManager::speed = 40;
    line.trainAt(100);
    line.trainAt(150);
    EXPECT_EQ(GameManager::failReason, "Station Missed");
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_STOP), 0);
}

// ---- resuming a drive ----

TEST_F(StationsTest, AResumedDriveRestoresClockAccuracyTurnsOtherTrainCameraAndKilometres) {
    int savedClock = 0;
    // The first drive stops at the first and the second station and is left at the second.
    {
        // This world is gone before the second Line is built, and resetGameState() clears the
        // running game, so what the second drive knows must come from the saved data.
        test::TestWorld first;
        Line line(first, {100, 300, 500, 700}, {10, 20, 30, 40}, /*hubOnZones=*/true);
        line.step();
        line.scene->boardAndDriveOff();
        line.scene->menu->isFirstLeft = true;
        TurnRules::applyLeftTurn(gameState.turnWindows, /*save=*/true);
        GameManager::speed = 0;
        line.trainAt(100);
        first.runFor(5.1, kExactStep);
        GameManager::speed = 40;
        line.trainAt(200);
        ASSERT_FALSE(GameManager::isGameOver);
        first.runFor(60, kExactStep);
        line.scene->controller->aiIndex = 1;
        GameManager::accuracy = 83;
        GameManager::speed = 0;
        line.trainAt(300);
        savedClock = line.scene->controller->secTimer;
        ASSERT_EQ(PrefStore::GetInt(keys::SAVE_LAST_STOP), 2);
    }
    ASSERT_GT(savedClock, 60);
    resetGameState();  // the game starts again; the saved data stays

    Line line(world, {100, 300, 500, 700}, {10, 20, 30, 40}, /*hubOnZones=*/true);
    line.step();
    EXPECT_EQ(GameManager::accuracy, 83);
    EXPECT_TRUE(GameManager::isFirstLeftTurn);
    EXPECT_EQ(line.scene->controller->aiIndex, 1);
    EXPECT_EQ(line.scene->timerLabel->text, NumberFormat::minutesSeconds(savedClock));
    EXPECT_EQ(line.kmShown(), "10 km");
    EXPECT_EQ(TrainScript::SavePoint, 30);
    EXPECT_EQ(line.scene->train->transform().position(), Vec3(0, 0, 301));
    line.step(3);  // the restored train rests in the second station's zone: its stop again
    EXPECT_EQ(line.scene->controller->state(), DriveState::StationStop);
    EXPECT_TRUE(line.scene->stationCameras[2]->enabled());  // beside the boarding camera
    EXPECT_EQ(line.scene->controller->stationCameraIndex(), 2);
    EXPECT_EQ(line.kmShown(), "30 km");
    // Of these 6.05 seconds only one reaches the clock: the stop takes about five, during which
    // the clock stands still, and driving fills the rest.
    world.runFor(6.05, kExactStep);
    EXPECT_EQ(line.scene->controller->secTimer, savedClock + 1);
}

TEST_F(StationsTest, TheRestoreHandsTheClockOverWhicheverBehaviourStartsFirst) {
    for (bool restoreFirst : {true, false}) {
        SCOPED_TRACE(restoreFirst ? "restore first" : "controller first");
        test::TestWorld w;
        test::seedPlayer();
        PrefStore::SetInt(keys::SAVE_LAST_STOP, 1);
        // 125 seconds are 2 * 60 + 5, hence the label 02:05. The result must be the same in both
        // orders, so neither behaviour may rely on the other having started.
        PrefStore::SetInt(keys::LAST_SAVE_TIMER, 125);
        Line line(w, {100, 300}, {10, 20}, /*hubOnZones=*/false, restoreFirst);
        line.step();  // in the first frame, before any station stop can save the clock
        EXPECT_EQ(line.scene->timerLabel->text, "02:05");
        EXPECT_EQ(line.scene->controller->timer, 125);
    }
}

// With no stop saved the restore uses index 0 for both the point and the path index. Moving that
// point to z -5 makes the placement visible, and the 99 shows that SavePoint is overwritten and
// not merely left alone.
TEST_F(StationsTest, WithoutASavedStopTheTrainStartsAtTheRoutesStart) {
    TrainScript::SavePoint = 99;  // left by an earlier drive of this run
    Line line(world, {100, 300}, {10, 20});
    line.restore->Station_POINT[0]->transform().setPosition(Vec3(0, 0, -5));
    line.step();
    EXPECT_EQ(line.scene->train->transform().position(), Vec3(0, 0, -5));
    EXPECT_EQ(TrainScript::SavePoint, 0);
    EXPECT_EQ(line.scene->timerLabel->text, "00:00");
}

// Two stations give restore points 0 to 2, so stop 7 lies outside. SavePoint must still become 0,
// because the static 99 would otherwise carry a path index of another drive into this one.
TEST_F(StationsTest, ASavedStopBeyondTheRestorePointsIsReportedAndLeavesNoStaleIndex) {
    TrainScript::SavePoint = 99;
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 7);
    Line line(world, {100, 300}, {10, 20});
    line.step();
    EXPECT_EQ(TrainScript::SavePoint, 0);
    bool named = false;
    for (const auto& e : world.errors) named = named || e.find("Restore/LastSave_Station.Station_POINT") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace tsim
