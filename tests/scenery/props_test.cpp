#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/media/Material.h"
#include "platform/media/Materials.h"
#include "platform/media/Renderer.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "scenery/ArrowAnimation.h"
#include "scenery/AutoType.h"
#include "scenery/Image_Open_Close.h"
#include "scenery/MoveCar.h"
#include "scenery/MoveObject.h"
#include "scenery/Move_Pole.h"
#include "scenery/Rotate_OBJ.h"
#include "scenery/Scalling_Move.h"
#include "scenery/Sky_Rotation.h"
#include "scenery/Texture_Change.h"
#include "scenery/TrainModel.h"
#include "scenery/destroy_delay.h"
#include "state/PrefKeys.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

TEST(MoveCar, DrivesSevenUnitsASecondAndTurnsRoundEveryThirtySeconds) {
    test::TestWorld world;
    auto* car = world.add<MoveCar>("Car");
    world.step();
    world.runFor(10);
    EXPECT_NEAR(car->transform().position().z, 70, 0.3);
    // This completes the first 30 s, with the car 7 * 30 = 210 units out. Ten seconds back then
    // take off 70, which leaves 140.
    world.runFor(20);
    EXPECT_FALSE(car->isForward);
    world.runFor(10);
    EXPECT_NEAR(car->transform().position().z, 140, 0.5);
    EXPECT_FLOAT_EQ(car->transform().localScale().z, -1);
    car->Move = false;
    world.runFor(5);
    EXPECT_NEAR(car->transform().position().z, 140, 0.5);
}

TEST(MoveObject, SwingsBetweenItsStartAndTheSideItIsSetTo) {
    struct Case {
        bool left, right;
        float otherEnd;
    } cases[] = {{true, false, 120}, {false, true, 80}, {false, false, 0}};
    // Left puts the other end 20 above the starting x and right 20 below, so 100 gives 120 or 80.
    // With neither flag the end is 0 itself, not the start.
    for (const Case& c : cases) {
        test::TestWorld world;
        auto* arrow = world.add<MoveObject>("Arrow");
        arrow->transform().setLocalPosition(Vec3(100, 5, 0));
        arrow->Left = c.left;
        arrow->right = c.right;
        arrow->Speed = 60;  // all the way in one frame
        world.step(3);
        EXPECT_FLOAT_EQ(arrow->end, c.otherEnd);
        EXPECT_NEAR(arrow->transform().localPosition().x, c.otherEnd, 0.01);
        world.runFor(0.45);
        EXPECT_NEAR(arrow->transform().localPosition().x, 100, 0.01);
        EXPECT_FLOAT_EQ(arrow->transform().localPosition().y, 5);
    }
}

TEST(Move_Pole, GoesDownByItsTravelAndBackEverySecond) {
    test::TestWorld world;
    auto* pole = world.add<Move_Pole>("Pole");
    pole->transform().setLocalPosition(Vec3(0, 4, 0));
    pole->value = 3;
    world.step();
    // Reading at 1.9 s and again a second later, just short of whole seconds, gives the pole time
    // to come close to its end: 4 - 3 = 1, then back to 4.
    world.runFor(1.9);
    EXPECT_NEAR(pole->transform().localPosition().y, 1, 0.05);
    world.runFor(1.0);
    EXPECT_NEAR(pole->transform().localPosition().y, 4, 0.05);
}

TEST(Rotate_OBJ, ChangesDirectionAfterARandomTwoToFiveSeconds) {
    test::TestWorld world;
    auto& random = world.scriptRandom();
    // Scripted before the first step, since the first wait is drawn there. The draw covers the
    // whole numbers 2 to 5, as 2 + int(r * 4) would: 0.99 gives 2 + 3 = 5.
    random.push(0.0f);   // first wait: 2 s
    random.push(0.99f);  // second: 5 s
    auto* wheel = world.add<Rotate_OBJ>("Wheel");
    wheel->Random_Rotation = true;
    world.step();
    EXPECT_EQ(wheel->DelayTime, 2);
    world.runFor(2.05);
    EXPECT_FALSE(wheel->Left);
    EXPECT_TRUE(wheel->right);
    EXPECT_EQ(wheel->DelayTime, 5);
    // The second wait counts from the first switch, so the next falls at about 2 + 5 = 7 s. The
    // checks stand at 6.55 s and 7.15 s.
    world.runFor(4.5);
    EXPECT_FALSE(wheel->Left);
    world.runFor(0.6);
    EXPECT_TRUE(wheel->Left);
}

TEST(Rotate_OBJ, TurnsAFixedAngleEachFrameAboutTheChosenAxis) {
    test::TestWorld world;
    auto* spinner = world.add<Rotate_OBJ>("Spinner");
    spinner->Rot_Z = false;
    spinner->Rot_Y = true;
    spinner->right = true;
    spinner->Left = false;
    spinner->Speed = 3;
    world.step(10);
    // Ten frames of 3 degrees make 30; right turns the negative way, and -30 reads as 330. The
    // angle depends on the number of frames, not on elapsed time.
    EXPECT_NEAR(spinner->transform().localEulerAngles().y, 330, 0.01);
}

TEST(Scalling_Move, SlidesTowardItsStartWhileGrowingAndAwayWhileShrinking) {
    test::TestWorld world;
    auto* coin = world.add<Scalling_Move>("FreeCoin");
    coin->Speed = 0.5f;
    coin->transform().setLocalPosition(Vec3(10, 0, 0));
    world.step();  // shrinking: halfway toward 30
    EXPECT_FLOAT_EQ(coin->transform().localPosition().x, 20);
    coin->Scaling = true;
    // A Speed of 0.5 covers half the remaining way in a frame: from 20 toward the start at 10
    // gives 15.
    world.step();
    EXPECT_FLOAT_EQ(coin->transform().localPosition().x, 15);
    EXPECT_GT(coin->transform().localScale().x, 1);
}

TEST(Texture_Change, PaintsTheSelectedTrainsLivery) {
    PrefStore::useMemory();
    struct Case {
        int selected;
        const char* livery;
    } cases[] = {{3, "livery 3"}, {0, "livery 1"}, {1, "livery 1"}};
    // Saved trains count from 1 and the livery list from 0, so train 3 takes index 2, and 0 falls
    // back to the first livery. The paint goes into material slot 1; slot 0 must keep its frame.
    for (const Case& c : cases) {
        test::TestWorld world;
        PrefStore::SetInt(keys::SELECTED_TRAIN, c.selected);
        SceneObject* body = world.create("Engine_New");
        body->AddComponent<Renderer>()->setMaterials({"frame", "paint"});
        auto* paint = body->AddComponent<Texture_Change>();
        paint->NEW_Matirial = {"livery 1", "livery 2", "livery 3", "livery 4"};
        world.step();
        EXPECT_EQ(body->GetComponent<Renderer>()->materials()[1], c.livery) << c.selected;
        EXPECT_EQ(body->GetComponent<Renderer>()->materials()[0], "frame");
    }
    {
        test::TestWorld world;
        // An Extra_Engine draws its livery at random instead of reading the saved train. With four
        // liveries, a draw of 0.99 lands on index 2, the third.
        world.scriptRandom().push(0.99f);
        SceneObject* body = world.create("Extra");
        body->AddComponent<Renderer>()->setMaterials({"frame", "paint"});
        auto* paint = body->AddComponent<Texture_Change>();
        paint->NEW_Matirial = {"livery 1", "livery 2", "livery 3", "livery 4"};
        paint->Extra_Engine = true;
        world.step();
        EXPECT_EQ(body->GetComponent<Renderer>()->materials()[1], "livery 3");
    }
    {
        test::TestWorld world;  // a saved train beyond the liveries
        PrefStore::SetInt(keys::SELECTED_TRAIN, 7);
        SceneObject* body = world.create("Engine_New");
        body->AddComponent<Renderer>()->setMaterials({"frame", "paint"});
        body->AddComponent<Texture_Change>()->NEW_Matirial = {"livery 1"};
        world.step(3);
        EXPECT_EQ(body->GetComponent<Renderer>()->materials()[1], "paint");
        // Three frames but one error: the missing livery is reported once, not per frame, and the
        // old paint stays.
        EXPECT_EQ(world.errors.size(), 1u);
    }
    PrefStore::useMemory();
}

// One body shows, the selected train's; a saved train beyond the models shows the first and
// is reported.
TEST(TrainModel, ShowsTheSelectedTrainsBodyOnly) {
    PrefStore::useMemory();
    const struct {
        int selected;
        int shown;
        size_t errors;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {3, 2, 0}, {4, 3, 0}, {7, 0, 1}};
    for (const auto& c : cases) {
        test::TestWorld world;
        PrefStore::SetInt(keys::SELECTED_TRAIN, c.selected);
        SceneObject* loco = world.create("Locomotive");
        auto* model = loco->AddComponent<TrainModel>();
        std::vector<SceneObject*> bodies;
        for (int i = 0; i < 4; ++i) {
            bodies.push_back(world.create("Model" + std::to_string(i + 1), loco));
            model->models.emplace_back(bodies.back());
        }
        world.step(2);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(bodies[static_cast<size_t>(i)]->activeSelf(), i == c.shown) << c.selected << " model " << i;
        EXPECT_EQ(world.errors.size(), c.errors) << c.selected;
    }
    PrefStore::useMemory();
}

TEST(ArrowAnimation, FlipsThroughItsFramesEveryFifthOfASecond) {
    test::TestWorld world;
    SceneObject* arrow = world.create("Arrow");
    arrow->AddComponent<Renderer>()->setMaterials({"base", "frame"});
    auto* a = arrow->AddComponent<ArrowAnimation>();
    a->NEW_Matirial = {"arrow 1", "arrow 2", "arrow 3"};
    world.step();
    EXPECT_EQ(arrow->GetComponent<Renderer>()->materials()[1], "arrow 1");
    world.runFor(0.21);
    EXPECT_EQ(arrow->GetComponent<Renderer>()->materials()[1], "arrow 2");
    // From 0.21 s to 0.61 s the animation passes the third frame at 0.4 s and wraps to the first
    // at 0.6 s.
    world.runFor(0.4);
    EXPECT_EQ(arrow->GetComponent<Renderer>()->materials()[1], "arrow 1");
    a->NEW_Matirial = {"only"};
    a->CC = 0;
    world.runFor(1);
    EXPECT_EQ(arrow->GetComponent<Renderer>()->materials()[1], "only");
}

TEST(ArrowAnimation, OnAMenuPictureFlipsItsSprite) {
    test::TestWorld world;
    SceneObject* arrow = world.create("NextArrow");
    // This object has an Image and no Renderer, so the names in NEW_Matirial end up as its sprite.
    auto* picture = arrow->AddComponent<Image>();
    auto* a = arrow->AddComponent<ArrowAnimation>();
    a->NEW_Matirial = {"RightArrow", "RightArrow yellow"};
    world.step();
    EXPECT_EQ(picture->sprite, "RightArrow");
    world.runFor(0.21);
    EXPECT_EQ(picture->sprite, "RightArrow yellow");
    world.runFor(0.2);
    EXPECT_EQ(picture->sprite, "RightArrow");
}

TEST(Image_Open_Close, FadesInOneSecondAndOutTheNextAndBlinks) {
    // The wave climbs from 0 to 1 in the first second and falls back in the next, with a period of
    // 2: 1.5 gives 2 - 1.5 = 0.5, and 2.25 counts as 0.25.
    EXPECT_FLOAT_EQ(Image_Open_Close::triangleWave(0), 0);
    EXPECT_FLOAT_EQ(Image_Open_Close::triangleWave(0.25), 0.25f);
    EXPECT_FLOAT_EQ(Image_Open_Close::triangleWave(1.5), 0.5f);
    EXPECT_FLOAT_EQ(Image_Open_Close::triangleWave(2.25), 0.25f);
    test::TestWorld world;
    SceneObject* o = world.create("Glow");
    // Kept inactive while it is put together, so the component finds its picture and its flag in
    // place when it is first activated.
    o->SetActive(false);
    RawImage* picture = o->AddComponent<RawImage>();
    o->AddComponent<Image_Open_Close>()->RAW_IMG_ON_OFF = true;
    o->SetActive(true);
    world.runFor(0.55);
    EXPECT_FALSE(picture->enabled());
    EXPECT_NEAR(picture->color.a, 0.55, 0.02);
    world.runFor(0.5);
    EXPECT_TRUE(picture->enabled());
}

TEST(AutoType, TypesTheTextLetterByLetterAndHidesTheWaitObject) {
    test::TestWorld world;
    SceneObject* waiting = world.create("Dots");
    SceneObject* tip = world.create("Tip");
    tip->SetActive(false);
    tip->AddComponent<Text>()->text = "Hon\xC3\xA9 ok";
    auto* typer = tip->AddComponent<AutoType>();
    typer->Wait_Obj = waiting;
    tip->SetActive(true);
    EXPECT_TRUE(waiting->activeSelf());
    const std::string whole = "Hon\xC3\xA9 ok";
    for (int i = 0; i < 6; ++i) {
        world.step();
        const std::string& typed = tip->GetComponent<Text>()->text;
        EXPECT_EQ(whole.compare(0, typed.size(), typed), 0);
        // The accented letter takes two UTF-8 bytes, at positions 3 and 4, so the typed length
        // must jump from 3 to 5; a length of 4 would cut it in two.
        EXPECT_NE(typed.size(), 4u);  // never half a letter
    }
    // The Text may hold just part of the tip at this moment. The component has to keep the whole
    // tip from the first showing, or typing would start again from the shortened text.
    tip->SetActive(false);
    tip->SetActive(true);  // shown again: the whole tip again
    world.step(30);
    EXPECT_EQ(tip->GetComponent<Text>()->text, "Hon\xC3\xA9 ok");
    EXPECT_FALSE(waiting->activeSelf());

    SceneObject* empty = world.create("Empty");
    empty->SetActive(false);
    empty->AddComponent<Text>();
    empty->AddComponent<AutoType>()->Wait_Obj = waiting;
    waiting->SetActive(true);
    // With no letters to type, the wait object must still go away, and within the first step.
    empty->SetActive(true);
    world.step();
    EXPECT_FALSE(waiting->activeSelf());
}

TEST(destroy_delay, RemovesItsObjectThreeSecondsLater) {
    test::TestWorld world;
    world.add<destroy_delay>("Burst");
    // 2.9 s and then 3.1 s bracket the three-second delay.
    world.runFor(2.9);
    EXPECT_EQ(world.objectsNamed("Burst"), 1);
    world.runFor(0.2);
    EXPECT_EQ(world.objectsNamed("Burst"), 0);
}

TEST(Sky_Rotation, TurnsTheSkyTwoDegreesASecond) {
    test::TestWorld world;
    SceneObject* sky = world.create("Sky");
    // Materials are registered under a name through static calls, so one left by an earlier run is
    // reused. After 3 s at 2 degrees a second its _Rotation reads 6.
    if (!Materials::has("test_sky")) {
        Material m;
        m.setName("test_sky");
        Materials::add(m);
    }
    sky->AddComponent<Renderer>()->setMaterials({"test_sky"});
    sky->AddComponent<Sky_Rotation>();
    world.runFor(3);
    EXPECT_NEAR(sky->GetComponent<Renderer>()->material(0).GetFloat("_Rotation"), 6, 0.05);
}

}  // namespace
}  // namespace tsim
