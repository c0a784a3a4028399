// The horn and wiper bonuses: 200 coins once per open window.
#include "TrackFixture.h"
#include "driving/AccuracyPlus_HornBT.h"
#include "driving/Wiper_On_Off.h"
#include "platform/core/BoundCall.h"
#include "platform/media/Animation.h"
#include "platform/media/AnimationClips.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

namespace tsim::test {
namespace {

using GM = GameManager;

// Presses the horn and wiper buttons against bonus windows that a test opens by storing 1 under a
// PrefStore key, then reads back that key, the GameManager earnings, the quest counters and the
// pop-up. The horn bonus is taken inside the press itself, while the wiper bonus is taken on a
// frame that finds the wipers running in an open window. Taking a bonus sets the key back to 0 at
// once, but the coins land about 0.1 s later, so earnings are checked after settle().
class BonusTest : public TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        AnimationClip popUp;
        // The scale grows from 1 to 1.5 over one second, long enough for IsPlaying to find the
        // clip still running just after a bonus starts it.
        popUp.tracks.push_back({"", AnimatedProperty::LocalScale, "", "", {{0, Vec3(1)}, {1, Vec3(1.5f)}}});
        AnimationClips::add("coin_popup", popUp);
        // The blades can share the pop-up's motion because the tests ask which clip is playing,
        // not how the object moves.
        AnimationClips::add("wiper_sweep", popUp);
    }

    // An object with an animation whose default clip is `clip`, and a text widget.
    Animation* animated(const std::string& name, const std::string& clip = "coin_popup") {
        SceneObject* o = world.create(name);
        auto* a = o->AddComponent<Animation>();
        a->setClip(clip);
        o->AddComponent<Text>();
        return a;
    }
    // Needs a Text on the same object as the Animation, which is how animated() builds them.
    static std::string textOn(const Animation* a) { return a->GetComponent<Text>()->text; }

    // The stored 1 is the whole window: the tests need no crossing or trigger, and the bonus code
    // spends it by writing 0.
    static void openHornWindow() { PrefStore::SetInt(keys::CROSSING_HORN, 1); }
    static void openWiperWindow() { PrefStore::SetInt(keys::WIPER_ON_BONUS, 1); }

    // Long enough for the 0.1 s payment to land.
    void settle() { world.runFor(0.2); }
};

// ---- horn ----

class HornBonusTest : public BonusTest {
protected:
    void SetUp() override {
        BonusTest::SetUp();
        // Quest horns are kept under a key per train, and 2 lies in the range 1 to 4 that has a
        // counter, so a paid horn leaves a count to check.
        PrefStore::SetInt(keys::SELECTED_TRAIN, 2);
        popUp = animated("HornCoinPopUp");
        horn = world.add<AccuracyPlus_HornBT>("HornBtn");
        horn->Accuracy_Inc_Anim = popUp;
        // One frame lets the new components start before a test presses the horn.
        world.step();
    }
    Animation* popUp = nullptr;
    AccuracyPlus_HornBT* horn = nullptr;
};

// The first press turns the key from 1 to 0, so the second press finds no open window although the
// first payment is still on its way.
TEST_F(HornBonusTest, AHornInsideAnOpenWindowPaysOnceAndCountsOneQuestHorn) {
    openHornWindow();
    horn->HornPress_Acuuracy();
    EXPECT_EQ(PrefStore::GetInt(keys::CROSSING_HORN), 0) << "the window closes at the press";
    EXPECT_EQ(textOn(popUp), "COIN  +200");
    EXPECT_TRUE(popUp->IsPlaying("coin_popup"));
    EXPECT_EQ(GM::Lvl_Horn_Earn, 0) << "the coins land a tenth of a second later";
    world.runFor(0.05);
    EXPECT_EQ(GM::Lvl_Horn_Earn, 0);

    horn->HornPress_Acuuracy();  // again, in the same window
    // This brings the clock to 0.25 s after the first press. A payment from the second press, made
    // at 0.05 s, would have landed by then too and shown up as 400.
    settle();
    EXPECT_EQ(GM::Lvl_Horn_Earn, 200);
    EXPECT_EQ(PrefStore::GetInt(keys::trainQuestHorn(2)), 1);
}

TEST_F(HornBonusTest, AHornOutsideAnyWindowPaysNothingAndShowsNoPopUp) {
    horn->HornPress_Acuuracy();
    openHornWindow();
    PrefStore::SetInt(keys::CROSSING_HORN, 0);  // the window's stop trigger passed
    horn->HornPress_Acuuracy();
    settle();
    EXPECT_EQ(GM::Lvl_Horn_Earn, 0);
    EXPECT_FALSE(popUp->isPlaying());
    EXPECT_EQ(textOn(popUp), "");
    // HasKey is stricter than reading the count, since it would also catch a counter written as
    // zero.
    EXPECT_FALSE(PrefStore::HasKey(keys::trainQuestHorn(2)));
}

// Six presses in three windows pay 3 x 200 = 600, so the limit holds per window and not per drive.
TEST_F(HornBonusTest, EachWindowPaysItsOwnBonus) {
    for (int window = 0; window < 3; ++window) {
        openHornWindow();
        horn->HornPress_Acuuracy();
        horn->HornPress_Acuuracy();
        settle();
    }
    EXPECT_EQ(GM::Lvl_Horn_Earn, 600);
    EXPECT_EQ(PrefStore::GetInt(keys::trainQuestHorn(2)), 3);
}

// The click finds its handler by the type and method names given as text, so renaming either in
// the code without the binding would make invoke() fail here.
TEST_F(HornBonusTest, TheButtonsBoundClickReachesTheBonus) {
    BoundCall click;
    click.target = &horn->gameObject();
    click.type = "AccuracyPlus_HornBT";
    click.method = "HornPress_Acuuracy";
    openHornWindow();
    EXPECT_TRUE(invoke(click));
    settle();
    EXPECT_EQ(GM::Lvl_Horn_Earn, 200);
}

TEST_F(HornBonusTest, TheQuestHornCountsForTheSelectedTrainOnly) {
    for (int selected : {0, 1, 2, 3, 4, 5, -1}) {
        // A fresh store drops the counter of the train before. Without it the key of train 1 would
        // still exist when train 2 is checked. It also drops the selection, which is why that is
        // written again afterwards.
        PrefStore::useMemory();
        GM::Lvl_Horn_Earn = 0;
        PrefStore::SetInt(keys::SELECTED_TRAIN, selected);
        openHornWindow();
        horn->HornPress_Acuuracy();
        settle();
        EXPECT_EQ(GM::Lvl_Horn_Earn, 200) << "train " << selected << ": coins are paid whatever the train";
        for (int n : {-1, 0, 1, 2, 3, 4, 5}) {
            // With train 3 selected only the key for 3 may exist; with 0, 5 or -1 selected none
            // may, although the 200 coins are still paid.
            const bool counted = n == selected && n >= 1 && n <= 4;
            EXPECT_EQ(PrefStore::HasKey(keys::trainQuestHorn(n)), counted) << "train " << selected << ", key of " << n;
            if (counted) {
                EXPECT_EQ(PrefStore::GetInt(keys::trainQuestHorn(n)), 1);
            }
        }
    }
}

TEST_F(HornBonusTest, AMissingPopUpIsReportedButTheBonusIsStillPaid) {
    horn->Accuracy_Inc_Anim = nullptr;
    openHornWindow();
    // The error must not cost the player the bonus, so the coins, the quest count and the closed
    // window are all checked after the throw.
    EXPECT_THROW(horn->HornPress_Acuuracy(), SceneError);
    settle();
    EXPECT_EQ(GM::Lvl_Horn_Earn, 200);
    EXPECT_EQ(PrefStore::GetInt(keys::trainQuestHorn(2)), 1);
    EXPECT_EQ(PrefStore::GetInt(keys::CROSSING_HORN), 0);
}

// ---- wipers ----

class WiperBonusTest : public BonusTest {
protected:
    void SetUp() override {
        BonusTest::SetUp();
        // The flag is static and outlives a level, so starting from 1 proves that the button's own
        // start resets it.
        Wiper_On_Off::wiper_start = 1;  // left running by an earlier level
        blade1 = animated("Blade1", "wiper_sweep");
        blade2 = animated("Blade2", "wiper_sweep");
        popUp = animated("WiperCoinPopUp");
        SceneObject* button = world.create("WiperBtn");
        image = button->AddComponent<Image>();
        wipers = button->AddComponent<Wiper_On_Off>();
        wipers->Wiper1 = blade1;
        wipers->Wiper2 = blade2;
        // The position matches wiper_start: picture 0 is shown for off and picture 1 for on.
        wipers->wiper_Img = {"wiper_off", "wiper_on"};
        wipers->Bonus_Inc_Anim = popUp;
        world.step();
    }
    Animation *blade1 = nullptr, *blade2 = nullptr, *popUp = nullptr;
    Image* image = nullptr;
    Wiper_On_Off* wipers = nullptr;
};

// A press flips the flag, 0 to 1 and back to 0, and the frame after it gives the blades and the
// picture time to follow.
TEST_F(WiperBonusTest, TheButtonStartsOffAndSwitchesTheBladesAndItsPicture) {
    EXPECT_EQ(Wiper_On_Off::wiper_start, 0) << "a level starts with the wipers off";
    EXPECT_EQ(image->sprite, "wiper_off");

    wipers->BT_wiper();
    world.step();
    EXPECT_EQ(Wiper_On_Off::wiper_start, 1);
    EXPECT_EQ(image->sprite, "wiper_on");
    EXPECT_TRUE(blade1->IsPlaying("wiper_sweep"));
    EXPECT_TRUE(blade2->IsPlaying("wiper_sweep"));

    wipers->BT_wiper();
    world.step();
    EXPECT_EQ(Wiper_On_Off::wiper_start, 0);
    EXPECT_EQ(image->sprite, "wiper_off");
    EXPECT_FALSE(blade1->isPlaying());
    EXPECT_FALSE(blade2->isPlaying());
}

TEST_F(WiperBonusTest, WipersSwitchedOnInsideAnOpenWindowEarnTheBonusAtOnce) {
    openWiperWindow();
    // Several idle frames show that an open window is not used up while the wipers stand still.
    world.step(5);
    EXPECT_EQ(PrefStore::GetInt(keys::WIPER_ON_BONUS), 1) << "wipers off: the window stays open";

    wipers->BT_wiper();
    world.step();
    EXPECT_EQ(PrefStore::GetInt(keys::WIPER_ON_BONUS), 0);
    EXPECT_EQ(textOn(popUp), "COIN  +200");
    EXPECT_TRUE(popUp->IsPlaying("coin_popup"));
    settle();
    EXPECT_EQ(GM::Lvl_Wiper_Earn, 200);
}

// No press follows the opening of the window, so the payment has to come from the per-frame check
// and not from the button.
TEST_F(WiperBonusTest, RunningWipersEarnOnTheFrameAfterAWindowOpens) {
    wipers->BT_wiper();
    world.step(3);
    openWiperWindow();
    world.step();
    EXPECT_EQ(PrefStore::GetInt(keys::WIPER_ON_BONUS), 0);
    settle();
    EXPECT_EQ(GM::Lvl_Wiper_Earn, 200);
}

// The first frame with the wipers on spends the window, so the later off and on find the key at 0
// and the total stays at 200.
TEST_F(WiperBonusTest, SwitchingOffAndOnAgainInTheSameWindowPaysNothingMore) {
    openWiperWindow();
    wipers->BT_wiper();
    world.step();
    wipers->BT_wiper();
    world.step();
    wipers->BT_wiper();
    world.step();
    settle();
    EXPECT_EQ(GM::Lvl_Wiper_Earn, 200);

    // After on, off and on the wipers are still running, so the new window needs no press to bring
    // the total to 400.
    openWiperWindow();  // the next window pays again
    settle();
    EXPECT_EQ(GM::Lvl_Wiper_Earn, 400);
    EXPECT_FALSE(PrefStore::HasKey(keys::trainQuestHorn(1))) << "the wiper bonus counts towards no quest";
}

// Unlike the horn, the wiper button treats an unset pop-up as optional: nothing is logged and the
// coins still land.
TEST_F(WiperBonusTest, WithoutAPopUpTheBonusIsPaidQuietly) {
    wipers->Bonus_Inc_Anim = nullptr;
    openWiperWindow();
    wipers->BT_wiper();
    settle();
    EXPECT_EQ(GM::Lvl_Wiper_Earn, 200);
    EXPECT_TRUE(world.errors.empty());
}

TEST_F(WiperBonusTest, AButtonWithoutItsPicturesStillPaysAndReportsTheFault) {
    // Switching on needs index 1, which a list of one picture does not have.
    wipers->wiper_Img = {"wiper_off"};  // no "on" picture
    openWiperWindow();
    wipers->BT_wiper();
    settle();
    EXPECT_EQ(GM::Lvl_Wiper_Earn, 200);
    // The assertion ends the test if nothing was logged, before errors[0] is read. A count of one
    // also shows that the fault is not repeated on the frames that settle() runs.
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("wiper_Img"), std::string::npos) << world.errors[0];
}

}  // namespace
}  // namespace tsim::test
