// What a whole drive shows beyond its outcome: the coaches keep their places behind the
// locomotive through the curves and junctions, and a drive left at a station resumes there.
#include <gtest/gtest.h>

#include <cmath>

#include "autopilot/DriveRunner.h"
#include "driving/Station_Distance_Count.h"
#include "movement/RouteFollower.h"
#include "movement/Train_Coach_CHECK.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/PrefStore.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim::test {
namespace {

DriveOptions driveOf(int level) {
    DriveOptions o;
    o.level = level;
    o.autopilot = true;
    o.contentDir = std::string(TSIM_SOURCE_DIR) + "/content";
    o.maxSeconds = 900;
    return o;
}

float flatDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
float Station_Distance_Count_km() { return Station_Distance_Count::Current_Dist_KM; }

TEST(DriveDetails, TheCoachesKeepTheirPlacesBehindTheLocomotive) {
    // Level 3: train 2 with four coaches, two junctions and curves.
    DriveOptions o = driveOf(3);
    float worstFirst = 0, worstGap = 0;
    int samples = 0;
    o.afterEachFrame = [&](Engine& engine) {
        if (!Train_Coach_CHECK::instance || GameManager::speed == 0) return;
        const auto& coaches = Train_Coach_CHECK::instance->Coach_Obj;
        const SceneObject* loco = SceneObject::Find("PlayerTrain");
        if (!loco || coaches.size() < 4) return;
        ++samples;
        // Straight-line distances shrink a little on curves; they must never drift far.
        const Vec3 first = coaches[0]->transform().position();
        worstFirst = std::max(worstFirst, std::abs(flatDistance(first, loco->transform().position()) - 19.5f));
        for (size_t k = 1; k < 4; ++k)
            worstGap = std::max(worstGap, std::abs(flatDistance(coaches[k]->transform().position(),
                                                                coaches[k - 1]->transform().position()) - 21.0f));
        (void)engine;
    };
    const DriveResult r = DriveRunner::run(o);
    EXPECT_EQ(r.outcome, "completed");
    EXPECT_GT(samples, 1000);
    EXPECT_LT(worstFirst, 3.0f);
    EXPECT_LT(worstGap, 3.0f);
}

TEST(DriveDetails, ADriveLeftAtAStationResumesThereAndIsCompletedFromIt) {
    // The first run ends (the player leaves) after the first station stop has been saved.
    DriveOptions first = driveOf(0);
    first.maxSeconds = 60;
    const DriveResult left = DriveRunner::run(first);
    ASSERT_EQ(left.outcome, "unfinished");
    ASSERT_EQ(PrefStore::GetInt(keys::SAVE_LAST_STOP), 1) << "the first stop was saved";
    const int savedClock = PrefStore::GetInt(keys::LAST_SAVE_TIMER);

    DriveOptions again = driveOf(0);
    again.resume = true;
    float startKm = -1;
    again.afterEachFrame = [&](Engine&) {
        if (startKm < 0 && Station_Distance_Count_km() > 0) startKm = Station_Distance_Count_km();
    };
    const DriveResult r = DriveRunner::run(again);
    EXPECT_EQ(r.outcome, "completed") << r.toJson(again);
    EXPECT_EQ(r.errors, 0) << r.firstError;
    // It started at the first station (its leg already counted) and the clock went on from there.
    EXPECT_GE(startKm, 15.5f);
    EXPECT_GT(r.clockSeconds, savedClock);
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_STOP), 0) << "the completed drive leaves no saved stop";
}

}  // namespace
}  // namespace tsim::test
