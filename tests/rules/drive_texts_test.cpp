#include <gtest/gtest.h>

#include "rules/DriveTexts.h"
#include "rules/FailReasons.h"

namespace tsim::rules {
namespace {

TEST(DriveTextsTest, CoinsAreCountedInTheSingularForOne) {
    EXPECT_EQ(coinsText(1), "1 coin");
    EXPECT_EQ(coinsText(0), "0 coins");
    EXPECT_EQ(coinsText(1750), "1750 coins");
}

TEST(DriveTextsTest, EachFailureSaysWhatHappenedAndWhatToDo) {
    struct Case {
        const char* reason;
        const char* station;
        int speed;
        const char* text;
        const char* headline;  // where failReason itself is none
    };
    const Case cases[] = {
        {kStationMissed, "Vapi", 39, "You passed Vapi at 39 km/h \xE2\x80\x94 stop inside the zone", ""},
        {kStationMissed, "", 12, "You passed the station at 12 km/h \xE2\x80\x94 stop inside the zone", ""},
        {kSignalMissed, "Vapi", 45, "Red signal passed at 45 km/h \xE2\x80\x94 stop before it and wait for green", ""},
        {kTrainCrash, "", 60, "Your train crashed at 60 km/h \xE2\x80\x94 stop at red signals and turn the way the screen says", ""},
        {"", "Vapi", 50, "Wrong way at the junction \xE2\x80\x94 when the screen says \"Junction\", press the arrow it names", "Wrong Way"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(failExplanation(c.reason, c.station, c.speed), c.text) << c.reason;
        EXPECT_EQ(failHeadline(c.reason), c.headline) << c.reason;
    }
}

TEST(DriveTextsTest, TheRefundIsLabelledAndTheRetryNamesItsPrice) {
    EXPECT_EQ(refundText(900, 0), "Fuel refunded: 900");
    EXPECT_EQ(refundText(900, 400), "Fuel refunded: 900   Bonuses kept: 400");
    EXPECT_EQ(retryCaption(900), "RETRY: 900 coins");
    EXPECT_EQ(retryCaption(1), "RETRY: 1 coin");
}

}  // namespace
}  // namespace tsim::rules
