/*
 * Checks how saved train data, the chosen level and the distance driven reach the screen as text,
 * bars, a picture and a sliding strip. The card tests open the card through the economy fixture
 * and read its fields, while the picture and strip tests build their own objects. Those two groups
 * write static fields first and then step the world, because the components pick the values up as
 * frames run.
 */
#include <cmath>

#include "EconomyFixture.h"
#include "driving/Station_Distance_Count.h"
#include "economy/Train_Img.h"
#include "economy/Train_Info.h"
#include "economy/Train_Location.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace tsim::test {
namespace {

using TrainCardTest = EconomyTest;

TEST_F(TrainCardTest, TheCardShowsTheTrainsTopSpeedAndTimeWithTheirBars) {
    Route_Select_Inventory::seedFirstRun();
    open("TrainCard");
    Train_Info* card = root->GetComponent<Train_Info>();
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(saved(keys::trainReachTop(n)), 15 + n);
    struct Case {
        int train;
        const char *speed, *time;
        float speedBar, timeBar;
    };
    // Each fill is the train's value divided by train 4's, so train 4 fills both bars and train 1
    // gets 100 / 220 (about 0.45) and 16 / 19 (about 0.84).
    const Case cases[] = {{4, "220 km", "19 sec.", 1.0f, 1.0f}, {1, "100 km", "16 sec.", 100.0f / 220, 16.0f / 19}};
    for (const Case& c : cases) {
        press("Train_" + std::to_string(c.train) + "_Btn");
        EXPECT_EQ(card->Speed_Info_TXT->text, c.speed);
        EXPECT_EQ(card->Accelerator_TXT->text, c.time);
        EXPECT_FLOAT_EQ(card->Speed_Fillbar->fillAmount(), c.speedBar);
        EXPECT_FLOAT_EQ(card->acceleratorFillbar->fillAmount(), c.timeBar);
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(card->Selected_Obj[n - 1]->activeSelf(), n == c.train);
    }
}

// Nothing is seeded here, so the missing speed has to read as 0 in both the text and the bar.
TEST_F(TrainCardTest, ATrainWhoseSpeedWasNeverWrittenShowsNoughtAndAnEmptyBar) {
    open("TrainCard");
    Train_Info* card = root->GetComponent<Train_Info>();
    EXPECT_EQ(card->Speed_Info_TXT->text, "0 km");
    EXPECT_FLOAT_EQ(card->Speed_Fillbar->fillAmount(), 0.0f);
}

TEST_F(TrainCardTest, TheLevelsTrainPictureFollowsTheChosenLevel) {
    SceneObject* o = world.create("Picture");
    RawImage* image = o->AddComponent<RawImage>();
    Train_Img* img = o->AddComponent<Train_Img>();
    // Three neighbouring entries share a picture: 6 to 8 are Train_3 and 9 to 11 are Train_4. The
    // second check needs the running component to notice a new level without being rebuilt.
    for (int l = 0; l < 12; ++l) img->Train_Engine_IMG.push_back("Train_" + std::to_string(l / 3 + 1));
    GameManager::levelNo = 7;
    world.step();
    EXPECT_EQ(image->texture, "Train_3");
    GameManager::levelNo = 10;
    world.step();
    EXPECT_EQ(image->texture, "Train_4");
}

class TrackStripTest : public EconomyTest {
public:
    TrackStripTest() {
        SceneObject* o = world.create("Strip");
        strip = o->AddComponent<RectTransform>();
        strip->setOffsetMin({0, 0});
        location = o->AddComponent<Train_Location>();
        location->Track_Slider = strip;
        location->Move_Value = -800;
    }
    RectTransform* strip = nullptr;
    Train_Location* location = nullptr;
};

TEST_F(TrackStripTest, TheStripWaitsASecondThenGlidesTowardTheDistanceDriven) {
    Station_Distance_Count::TOTAL_Dist = 40;
    Station_Distance_Count::Current_Dist_KM = 10;
    world.step();
    world.runFor(0.9);
    EXPECT_FLOAT_EQ(strip->offsetMin().x, 0.0f) << "still for the first second";
    world.runFor(10);
    EXPECT_NEAR(strip->offsetMin().x, 400.0f, 1.0f);  // -TEMP = -2 x 10 x -800 / 40
}

// The strip's target is divided by the route length, so a length of 0 must not let an infinite or
// NaN offset reach the transform.
TEST_F(TrackStripTest, ARouteWithoutLengthLeavesTheStripWhereItIs) {
    Station_Distance_Count::TOTAL_Dist = 0;
    Station_Distance_Count::Current_Dist_KM = 3;
    world.runFor(3);
    EXPECT_TRUE(std::isfinite(strip->offsetMin().x));
    EXPECT_FLOAT_EQ(strip->offsetMin().x, 0.0f);
}

}  // namespace
}  // namespace tsim::test
