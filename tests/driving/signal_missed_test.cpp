// Reaching a signal at red fails the drive.
#include "TrackFixture.h"
#include "driving/Signal_Missing.h"
#include "frontend/GeneralFunctions.h"
#include "state/GameState.h"

namespace tsim::test {
namespace {

// Brings trains to a signal check and reads whether the drive has failed, through isGameOver,
// failReason and the outcome that GeneralFunctions settles. What counts is whether the green lamp
// is lit at the moment the player's train enters; an unlit one means red. SetUp() starts at red,
// so tests that need green switch the lamp on first.
class SignalMissedTest : public TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        auto* menu = world.add<GeneralFunctions>("AllScripts");  // settles a failed drive
        // The loop includes its upper bound so that kFailurePopup is itself a valid index: a value
        // of 3 would need four pop-ups.
        for (int i = 0; i <= GeneralFunctions::kFailurePopup; ++i) menu->popupBG.emplace_back(world.create("Popup"));
        signalHead = world.create("SignalHead");
        // As a child of the signal head the lamp can be hidden through its parent, which one of
        // the tests relies on.
        greenLamp = world.create("GreenLamp", signalHead);
        greenLamp->SetActive(false);  // red until the other train has passed
        check = triggerWith<Signal_Missing>("SignalCheck");
        check->Green_Light = greenLamp;
    }
    SceneObject* signalHead = nullptr;
    SceneObject* greenLamp = nullptr;
    Signal_Missing* check = nullptr;
};

TEST_F(SignalMissedTest, ATrainReachingARedSignalFailsTheDriveEvenAtRest) {
    GameManager::speed = 0;
    pass(check);
    EXPECT_TRUE(GameManager::isGameOver);
    EXPECT_EQ(GameManager::failReason, "Signal Missed");
    EXPECT_TRUE(GeneralFunctions::instance->outcomeSettled());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(world.errors.empty()) << world.errors.front();
}

TEST_F(SignalMissedTest, AGreenSignalLetsTheTrainThrough) {
    // An old reason that survives the pass shows that a green signal writes nothing, where an
    // empty one could not tell.
    GameManager::failReason = "Train Crash";  // from an earlier drive
    greenLamp->SetActive(true);
    GameManager::speed = 80;
    pass(check);
    EXPECT_FALSE(GameManager::isGameOver);
    EXPECT_EQ(GameManager::failReason, "Train Crash");
    EXPECT_FALSE(GeneralFunctions::instance->outcomeSettled());
}

TEST_F(SignalMissedTest, TheSignalIsJudgedOnceAtTheEntry) {
    SceneObject* train = mover("Train");
    train->transform().setPosition(check->transform().position());
    physicsStep();  // entered at red
    ASSERT_TRUE(GameManager::isGameOver);

    gameState.isGameOver = false;
    greenLamp->SetActive(true);
    physicsStep(5);  // standing inside while it turns green
    EXPECT_FALSE(GameManager::isGameOver);
}

TEST_F(SignalMissedTest, OnlyThePlayersTrainIsChecked) {
    pass(&check->gameObject(), mover("AITrain"));
    pass(&check->gameObject(), mover("Engine_New"));
    EXPECT_FALSE(GameManager::isGameOver);
}

// The lamp's own flag is on, but an inactive parent keeps it dark, so the check has to ask for the
// state in the hierarchy and not for the lamp's own flag.
TEST_F(SignalMissedTest, AGreenLampUnderAHiddenSignalHeadIsNotLit) {
    greenLamp->SetActive(true);
    signalHead->SetActive(false);
    pass(check);
    EXPECT_TRUE(GameManager::isGameOver);
}

TEST_F(SignalMissedTest, ASignalWithoutItsGreenLampIsAReportedSceneError) {
    check->Green_Light = nullptr;
    pass(check);
    // Without a lamp the signal is neither red nor green: the mistake is logged and the player is
    // not failed for it.
    EXPECT_FALSE(GameManager::isGameOver);
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("Green_Light"), std::string::npos) << world.errors[0];
}

}  // namespace
}  // namespace tsim::test
