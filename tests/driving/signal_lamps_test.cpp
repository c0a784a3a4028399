// Signal notices and blinking lamps.
#include "TrackFixture.h"
#include "driving/SignalControlScript.h"
#include "driving/RedLight.h"
#include "driving/Signal_Notification.h"
#include "platform/media/Glow.h"

namespace tsim::test {
namespace {

using SignalNoticeTest = TrackTest;

// Moves the test world's clock and checks when signal visuals appear and vanish. A notice is shown
// by a train's entry and hidden six seconds later; lamps start blinking by themselves once their
// component starts. Scene mistakes are read from world.errors. Here the checks at 5.9 s and 6.1 s
// close in on the six seconds from both sides.
TEST_F(SignalNoticeTest, TheNoticeGoesSixSecondsAfterTheEntryThatShowedIt) {
    SceneObject* notice = world.create("SignalNotice");
    notice->SetActive(false);
    auto* n = triggerWith<Signal_Notification>("SignalNotifyTrigger");
    n->Notify_Obj = notice;

    pass(n);
    EXPECT_TRUE(notice->activeSelf());
    world.runFor(5.9);
    EXPECT_TRUE(notice->activeSelf());
    world.runFor(0.2);
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(SignalNoticeTest, EachEntryHidesItsOwnNoticeWhateverHappensInBetween) {
    SceneObject* notice = world.create("SignalNotice");
    auto* n = triggerWith<Signal_Notification>("SignalNotifyTrigger");
    n->Notify_Obj = notice;

    // The entries at 0 s and 4 s start separate routines, due at 6 s and 10 s. The second entry
    // neither cancels nor extends the first.
    pass(n);
    world.runFor(4);
    pass(n);  // a second pass 4 s later
    world.runFor(2.1);
    EXPECT_FALSE(notice->activeSelf()) << "the first entry's routine hides it at 6 s";
    // Shown again by hand at 6.1 s, because the second routine's hide could not be seen on a
    // notice that is already hidden.
    notice->SetActive(true);
    world.runFor(4);
    EXPECT_FALSE(notice->activeSelf()) << "and the second entry's at 10 s";
}

TEST_F(SignalNoticeTest, OtherTrainsAndAnUnsetNoticeDoNothing) {
    SceneObject* notice = world.create("SignalNotice");
    notice->SetActive(false);
    auto* n = triggerWith<Signal_Notification>("SignalNotifyTrigger");
    n->Notify_Obj = notice;
    pass(&n->gameObject(), mover("AITrain"));
    EXPECT_FALSE(notice->activeSelf());

    n->Notify_Obj = nullptr;
    pass(n);
    // Seven seconds reach past the six-second hide, so an error from a delayed step would be
    // caught as well.
    world.runFor(7);
    EXPECT_TRUE(world.errors.empty());
}

using SignalBlinkTest = TrackTest;

TEST_F(SignalBlinkTest, TheLampIsLitHalfOfEachSecondStartingDark) {
    SceneObject* lamp = world.create("SignalLamp");
    lamp->SetActive(false);  // as the scene places it
    auto* blinker = world.add<SignalControlScript>("SignalHead");
    blinker->signalObject = lamp;
    world.step();  // starts

    // Sampled in the middle of each half-second, over three seconds.
    const bool expected[] = {false, true, false, true, false, true};
    // The quarter-second offset puts the samples at 0.25, 0.75, 1.25 s and so on, as far as
    // possible from the switches at multiples of 0.5 s, where one frame more or less would change
    // the answer.
    world.runFor(0.25);
    for (bool lit : expected) {
        EXPECT_EQ(lamp->activeSelf(), lit) << "at " << Time::time() << " s";
        world.runFor(0.5);
    }
}

TEST_F(SignalBlinkTest, AnUnsetLampIsAReportedSceneError) {
    world.add<SignalControlScript>("SignalHead");
    // Two seconds cover four half-second phases, so a blinker that carried on after the error
    // would have logged more than one.
    world.runFor(2);
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("signalObject"), std::string::npos) << world.errors[0];
}

TEST_F(SignalBlinkTest, TheRedLampsGlowBlinksInTheSameRhythm) {
    SceneObject* lamp = world.create("RedLamp");
    Glow* glow = lamp->AddComponent<Glow>();
    // RedLight switches the Glow component and not the object, so the starting state is set on the
    // component, dark like the other lamp.
    glow->setEnabled(false);
    lamp->AddComponent<RedLight>();
    world.step();

    const bool expected[] = {false, true, false, true};
    world.runFor(0.25);
    for (bool lit : expected) {
        EXPECT_EQ(glow->enabled(), lit) << "at " << Time::time() << " s";
        world.runFor(0.5);
    }
}

TEST_F(SignalBlinkTest, ARedLampWithoutAGlowIsAReportedSceneError) {
    // RedLight has no field to fill in; it looks for the Glow on its own object, and the error has
    // to name that component.
    world.create("RedLamp")->AddComponent<RedLight>();
    world.runFor(2);
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("Glow"), std::string::npos) << world.errors[0];
}

}  // namespace
}  // namespace tsim::test
