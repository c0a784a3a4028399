/*
 * Checks how background people pick an animation clip from their flags and how the walking ones
 * pace to and fro. A test builds a character in a TestWorld, sets its flags, then steps the world
 * so that the character chooses its clip. Walkers are followed over simulated seconds by position,
 * isForward and scale. Hiding and showing the object again makes a character start over, which the
 * last two tests rely on.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/media/Animation.h"
#include "platform/media/AnimationClips.h"
#include "scenery/Character_Animation.h"
#include "scenery/NEW_Anim_Char_1.h"
#include "scenery/NEW_Anim_Char_2.h"
#include "scenery/NEW_Anim_Char_3.h"
#include "scenery/NEW_Anim_Char_4.h"
#include "scenery/NEW_Anim_Char_5.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// Builds one character. The flags go in before the caller's first step, because the clip is chosen
// from them then. The setter is a plain function pointer, so a lambda passed here cannot capture,
// and T has to be named at the call for the lambda or nullptr to convert.
template <class T>
T* person(test::TestWorld& world, void (*set)(T&)) {
    SceneObject* o = world.create("Passenger");
    o->AddComponent<Animation>();
    T* p = o->AddComponent<T>();
    if (set) set(*p);
    return p;
}

TEST(AmbientCharacter, PlaysTheClipOfTheFirstFlagSetInItsKindsOrder) {
    test::TestWorld world;
    struct Case {
        const char* what;
        AmbientCharacter* who;
        const char* clip;
        bool walks;
    };
    // Rows with two flags set pin down the order of choice: for NEW_Anim_Char_5, seat_on_floor2
    // beats walk and walk beats dancing1. The clip with no flag set differs by kind. Clip names
    // are compared as spelled, including "stand_tank" for Standing_talk.
    const Case cases[] = {
        {"1 none", person<NEW_Anim_Char_1>(world, nullptr), "idlestand1", false},
        {"1 anger", person<NEW_Anim_Char_1>(world, [](NEW_Anim_Char_1& p) { p.Standing_anger = true; }), "stand_anger", false},
        {"1 walk before idle", person<NEW_Anim_Char_1>(world, [](NEW_Anim_Char_1& p) { p.Walk = p.idle_standing2 = true; }), "walk", true},
        {"2 talk before walk", person<NEW_Anim_Char_2>(world, [](NEW_Anim_Char_2& p) { p.Walk = p.Standing_talk = true; }), "stand_talk", false},
        {"2 none", person<NEW_Anim_Char_2>(world, nullptr), "stand_idle", false},
        {"3 talk", person<NEW_Anim_Char_3>(world, [](NEW_Anim_Char_3& p) { p.Standing_talk = true; }), "stand_tank", false},
        {"3 bench", person<NEW_Anim_Char_3>(world, [](NEW_Anim_Char_3& p) { p.laying_on_banch = p.idle_seating = true; }), "idle_seating", false},
        {"4 stand_idle flag", person<NEW_Anim_Char_4>(world, [](NEW_Anim_Char_4& p) { p.stand_idle = true; }), "stand_idle", false},
        {"4 seat talk", person<NEW_Anim_Char_4>(world, [](NEW_Anim_Char_4& p) { p.seat_talk2 = true; }), "seat_talk2", false},
        {"5 floor before walk", person<NEW_Anim_Char_5>(world, [](NEW_Anim_Char_5& p) { p.walk = p.seat_on_floor2 = true; }), "seat_on_floor2", false},
        {"5 walk before dance", person<NEW_Anim_Char_5>(world, [](NEW_Anim_Char_5& p) { p.walk = p.dancing1 = true; }), "walk", true},
        {"5 none", person<NEW_Anim_Char_5>(world, nullptr), "stand_talk", false},
        {"menu phone", person<Character_Animation>(world, [](Character_Animation& p) { p.Phone_Talk = p.Walk = true; }), "talk_on_phone", false},
        {"menu walk", person<Character_Animation>(world, [](Character_Animation& p) { p.Walk = true; }), "walking", true},
        {"menu none", person<Character_Animation>(world, nullptr), "idle", false},
    };
    // The characters in the table share one world, so a single step lets them all choose.
    world.step();
    for (const Case& c : cases) {
        EXPECT_EQ(c.who->playing(), c.clip) << c.what;
        EXPECT_EQ(c.who->walking(), c.walks) << c.what;
    }
}

TEST(AmbientCharacter, PlaysItsClipOnTheAnimationPlayer) {
    test::TestWorld world;
    auto* p = person<NEW_Anim_Char_3>(world, [](NEW_Anim_Char_3& c) { c.sleeping_on_banch = true; });
    p->gameObject().GetComponent<Animation>()->setClips({"idle_stand", "sleeping_on_banch"});
    // The clip registry is reached through static calls and can outlast this test's world, so the
    // clip is added just when it is missing.
    if (!AnimationClips::has("sleeping_on_banch")) AnimationClips::add("sleeping_on_banch", AnimationClip{});
    world.step();
    EXPECT_TRUE(p->gameObject().GetComponent<Animation>()->IsPlaying("sleeping_on_banch"));
}

TEST(AmbientCharacter, AWalkerGoesEighteenUnitsOutAndBackAndFacesItsWay) {
    test::TestWorld world;
    auto* walker = person<NEW_Anim_Char_3>(world, [](NEW_Anim_Char_3& p) { p.Walk = true; });
    walker->transform().setLocalScale(Vec3(2));
    walker->transform().setLocalEulerAngles(Vec3(0, 90, 0));  // facing +x
    world.step();
    // At 2 units a second, nine seconds make the 18 units, and the walker turns there.
    world.runFor(9);
    EXPECT_NEAR(walker->transform().position().x, 18, 0.2);
    EXPECT_FALSE(walker->isForward);
    world.step();
    // The mirrored scale is read one frame after isForward has flipped. Starting from a scale of 2
    // shows that the sign changes while the size stays.
    EXPECT_FLOAT_EQ(walker->transform().localScale().z, -2);
    world.runFor(9);
    EXPECT_NEAR(walker->transform().position().x, 0, 0.2);
    EXPECT_TRUE(walker->isForward);
}

TEST(AmbientCharacter, AWalkerShownAgainSetsOffForwardFromWhereItStands) {
    test::TestWorld world;
    auto* walker = person<NEW_Anim_Char_1>(world, [](NEW_Anim_Char_1& p) { p.Walk = true; });
    world.step();
    world.runFor(10);  // on its way back
    ASSERT_FALSE(walker->isForward);
    walker->gameObject().SetActive(false);
    walker->gameObject().SetActive(true);
    EXPECT_TRUE(walker->isForward);
    const float z = walker->transform().position().z;
    // 8.5 s at 2 units a second is 17 units. The run stops short of the nine-second turn, so the
    // full distance shows that a fresh leg began when the walker was shown, not the rest of the
    // way back.
    world.runFor(8.5);
    EXPECT_NEAR(walker->transform().position().z, z + 17, 0.2);
}

TEST(AmbientCharacter, TheTrainScreensPersonChoosesAgainWhenShown) {
    test::TestWorld world;
    auto* p = person<Character_Animation>(world, [](Character_Animation& c) { c.TrainSelectScreen = true; });
    world.step();
    EXPECT_EQ(p->playing(), "idle");
    p->gameObject().SetActive(false);
    p->Mitting = true;
    p->gameObject().SetActive(true);
    // No step comes between showing the object and this check: the choice is made during
    // activation, from the flag set while it was hidden.
    EXPECT_EQ(p->playing(), "meeting");
}

}  // namespace
}  // namespace tsim
