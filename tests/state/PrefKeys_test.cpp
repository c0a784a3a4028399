#include <gtest/gtest.h>

#include "state/PrefKeys.h"

namespace tsim {
namespace {

TEST(PrefKeysTest, PatternKeysPutTheNumberInPlaceWithoutLeadingZeros) {
    // The key is held by value, so a builder's result stays alive until the loop compares it. Rows
    // with 0, 11 and 67 cover zero and two-digit numbers: 0 gives "levelNo0totalStar", not an
    // empty gap.
    const struct {
        std::string key;
        const char* expected;
    } cases[] = {
        {keys::trainCoach(2), "TRAIN_2_COACH"},
        {keys::trainCoachMax(4), "TRAIN_4_COACH_MAX"},
        {keys::trainSpeed(1), "TRAIN_1_SPEED"},
        {keys::trainBuy(3), "TRAIN_3_BUY"},
        {keys::trainBrakeSlot(2), "TRAIN_2_BRAKE_SLOT"},
        {keys::trainAccuracySlot(1), "TRAIN_1_ACCURACY_SLOT"},
        {keys::trainControlMax(3), "TRAIN_3_CONTROL_MAX"},
        {keys::trainReachTop(4), "TRAIN_4_REACHTOP"},
        {keys::trainQuestTotalDriveSec(1), "TRAIN_1_Quest_Total_Drive_sec"},
        {keys::trainQuestTotalDriveKm(2), "TRAIN_2_Quest_TotalDrive_KM"},
        {keys::trainQuestMinAccuracy(3), "TRAIN_3_Quest_Min_Accuracy"},
        {keys::trainQuestRouteComplete(4), "TRAIN_4_Quest_RouteComplete"},
        {keys::lvlNeedStar(7), "LVL_7_NeedStar"},
        {keys::lvlNeedStar(0), "LVL_0_NeedStar"},
        {keys::levelTotalStar(11), "levelNo11totalStar"},
        {keys::levelTotalStar(0), "levelNo0totalStar"},
        {keys::questAccepet(0), "QUEST_0_ACCEPET"},
        {keys::questAccepet(67), "QUEST_67_ACCEPET"},
        {keys::levelAnimation(10), "LEVEL_10_ANIMATION"},
        {keys::levelFreeEntry(3), "LEVEL_3_FREE_ENTRY"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.key, c.expected);
}

TEST(PrefKeysTest, OddlySpelledKeysKeepTheirSpelling) {
    EXPECT_EQ(keys::FOUCUS_SSS.name(), "FOUCUS_SSS");
    EXPECT_EQ(keys::FORTH_RT.name(), "FORTH_RT");
    EXPECT_EQ(keys::M_Pasengers.name(), "M_Pasengers");
    EXPECT_EQ(keys::SAVE_LAST_Accuracy.name(), "SAVE_LAST_Accuracy");
    EXPECT_EQ(keys::Total_Borrow_Money.name(), "Total_Borrow_Money");
    EXPECT_EQ(keys::backclick.name(), "backclick");
    EXPECT_EQ(keys::First_Tutorial_Signal_Notify.name(), "First_Tutorial_Signal_Notify");
}

}  // namespace
}  // namespace tsim
