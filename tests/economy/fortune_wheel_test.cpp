#include <gtest/gtest.h>

#include "economy/FortuneWheelManager.h"
#include "economy/RewardsFixture.h"
#include "economy/WheelLastPrize.h"
#include "platform/core/Transform.h"
#include "platform/media/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tsim::test {
namespace {

class FortuneWheelTest : public RewardsTest {
protected:
    FortuneWheelTest() {
        wheel = world->add<FortuneWheelManager>("Wheel");
        wheel->Circle = world->create("Circle");
        SceneObject* turn = world->create("TurnButton");
        wheel->TurnButton = turn->AddComponent<Button>();
        turnImage = turn->AddComponent<Image>();
        wheel->CoinsDeltaText = world->create("CoinsDelta")->AddComponent<Text>();
        SceneObject* popup = world->create("Popup");
        popupText = popup->AddComponent<Text>();
        wheel->Get_REWARD_Anim = popup->AddComponent<Animation>();
        PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 1000);
        PrefStore::SetInt(keys::TOTAL_SPIN, 2);
    }
    // The sector drawn: the random value that picks index i of eight.
    void drawSector(int index) { world->scriptRandom().push((index + 0.5f) / 8.0f); }
    float wheelAngle() const { return wheel->Circle->transform().localEulerAngles().z; }

    FortuneWheelManager* wheel = nullptr;
    Image* turnImage = nullptr;
    Text* popupText = nullptr;
};

TEST_F(FortuneWheelTest, TheLastSectorLandsOnZeroAndPays300TwoSecondsAfterTheWheelStops) {
    drawSector(7);
    world->step();
    wheel->TurnWheel();
    EXPECT_EQ(spins(), 1);
    world->runFor(6.02);
    EXPECT_FALSE(wheel->_isStarted);
    EXPECT_FLOAT_EQ(wheel->_startAngle, 0);
    EXPECT_EQ(wheel->CurrentCoinsAmount, 300);
    EXPECT_EQ(wheel->CoinsDeltaText->text, "+300");
    // fmod keeps the sign of its first argument, so ten full turns are added before a negative
    // angle is reduced.
    EXPECT_NEAR(std::fmod(wheelAngle() + 3600, 360.0f), 0, 0.01);
    world->runFor(1.05);
    EXPECT_EQ(popupText->text, "+300");  // the pop-up one second before the payment
    EXPECT_FALSE(wheel->CoinsDeltaText->gameObject().activeSelf());
    EXPECT_EQ(wallet(), 1000);
    // The clock now stands at 6.02 + 1.05 + 1.0 = 8.07 seconds, just past the payment.
    world->runFor(1.0);
    EXPECT_EQ(wallet(), 1300);
    world->runFor(10);
    EXPECT_EQ(wallet(), 1300);  // once
}

TEST_F(FortuneWheelTest, EachSectorPaysThePrizeShownAtItsLandingAngle) {
    const int prizes[8] = {2000, 1800, 1400, 1200, 1000, 800, 500, 300};
    // One spin for each pass; the fixture's two would run out at the third.
    PrefStore::SetInt(keys::TOTAL_SPIN, 8);
    int expected = 1000;
    for (int i = 0; i < 8; ++i) {
        drawSector(i);
        wheel->TurnWheel();
        // Six seconds of turning and two of waiting, so the next pass finds the wheel idle and the
        // prize paid.
        world->runFor(8.1);
        expected += prizes[i];
        EXPECT_EQ(wheel->CurrentCoinsAmount, prizes[i]) << i;
        // Index 0 stops at -45 and index 6 at -315; index 7 would be -360, which is stored as 0.
        EXPECT_FLOAT_EQ(wheel->_startAngle, i == 7 ? 0 : -45.0f * (i + 1)) << i;
        EXPECT_EQ(wallet(), expected) << i;
    }
}

TEST_F(FortuneWheelTest, TwoPressesInOneFrameTakeOneSpinAndPayOnce) {
    drawSector(0);
    world->step();
    wheel->TurnWheel();
    // No frame passes between the presses, so TurnWheel itself has to refuse the second one.
    wheel->TurnWheel();
    EXPECT_EQ(spins(), 1);
    world->runFor(9);
    EXPECT_EQ(wallet(), 3000);
}

TEST_F(FortuneWheelTest, ASpinCutOffByAQuitWhileTheWheelTurnsPaysItsPrizeOnceAtTheNextStart) {
    drawSector(7);
    world->step();
    wheel->TurnWheel();
    world->runFor(3);
    PrefStore::commit();
    PrefStore::reopen();  // killed mid-turn: the spin is gone, the prize not yet paid
    EXPECT_EQ(spins(), 1);
    EXPECT_EQ(wallet(), 1000);
    // Called on the class, not on the wheel: the debt is read from the store, so it outlives the
    // screen. The result tells whether anything was paid.
    EXPECT_TRUE(FortuneWheelManager::payOwedPrize());
    EXPECT_EQ(wallet(), 1300);
    EXPECT_FALSE(FortuneWheelManager::payOwedPrize());
    world->runFor(10);  // the turn's own payment finds nothing owed
    EXPECT_EQ(wallet(), 1300);
}

TEST_F(FortuneWheelTest, TheButtonIsOffWhileTurningAndWithoutSpins) {
    PrefStore::SetInt(keys::TOTAL_SPIN, 1);
    world->step();
    EXPECT_TRUE(wheel->TurnButton->interactable);
    EXPECT_FLOAT_EQ(turnImage->color.a, 1);
    wheel->TurnWheel();
    world->step();
    EXPECT_FALSE(wheel->TurnButton->interactable);
    EXPECT_FLOAT_EQ(turnImage->color.a, 0.5f);
    world->runFor(7);
    EXPECT_FALSE(wheel->TurnButton->interactable);  // no spin left
    // Called directly, past the disabled button, to show that the method checks the spin count
    // too.
    wheel->TurnWheel();
    EXPECT_FALSE(wheel->_isStarted);
    EXPECT_EQ(spins(), 0);
}

TEST_F(FortuneWheelTest, TheWheelEasesInAndOutAndStartsTheNextTurnWhereItStopped) {
    drawSector(1);  // 90 degrees: final -1890
    world->step();
    wheel->TurnWheel();
    world->runFor(0.5);
    const float early = wheelAngle();
    world->runFor(2.5);
    EXPECT_NEAR(wheel->_currentLerpRotationTime, 3, 0.02);
    world->runFor(3.1);
    EXPECT_FLOAT_EQ(wheel->_startAngle, -90);
    EXPECT_GT(early, -1890.0f * 0.02f);  // barely moving at first
    // Index 3 stops at 180 degrees: five full turns plus that make -1980.
    drawSector(3);
    wheel->TurnWheel();
    world->step();
    // From -90 toward -1980.
    EXPECT_LT(wheel->_finalAngle, -1979);
    EXPECT_FLOAT_EQ(wheel->_startAngle, -90);
}

}  // namespace
}  // namespace tsim::test

namespace tsim::test {
namespace {

// "LAST PRIZE" once stayed 0 after a turn that paid 2000: it now follows each turn's prize.
TEST_F(FortuneWheelTest, TheLastPrizeLabelShowsEachTurnsPrizeOnceTheWheelNamesIt) {
    auto* last = world->add<WheelLastPrize>("LastPrize");
    last->wheel = wheel;
    last->label = last->gameObject().AddComponent<Text>();
    world->step();
    EXPECT_EQ(last->label->text, "0") << "before any turn";
    std::string before = last->label->text;
    for (int sector : {7, 3}) {
        drawSector(sector);
        wheel->TurnWheel();
        world->runFor(3);
        EXPECT_EQ(last->label->text, before) << "not before the wheel stops";
        world->runFor(3.1);
        EXPECT_EQ("+" + last->label->text, wheel->CoinsDeltaText->text) << "the prize the wheel names";
        EXPECT_NE(last->label->text, before) << "sector " << sector;
        before = last->label->text;
        world->runFor(3);
    }
}

}  // namespace
}  // namespace tsim::test
