// Contacts that end because something is destroyed, deactivated or disabled, also from inside
// a trigger callback, and across a scene change.
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "TriggerFixture.h"

namespace tsim::test {
namespace {

using TriggerLifetimeTest = TriggerTest;

TEST_F(TriggerLifetimeTest, DestroyingEitherSideSendsOneExitToTheSurvivor) {
    struct Row {
        const char* victim;
        const char* survivor;
    };
    for (const Row row : {Row{"Zone", "Train"}, Row{"Train", "Zone"}}) {
        SCOPED_TRACE(std::string("destroying ") + row.victim);
        BoxCollider* gate = zone("Zone", {0, 0, 0});
        BoxCollider* loco = train("Train", {0, 0, 0});
        physicsSteps(2);
        take();

        BoxCollider* victim = std::string(row.victim) == "Zone" ? gate : loco;
        Ref<SceneObject> gone(&victim->gameObject());
        Destroy(&victim->gameObject());
        world.step(1, Time::kFixedDeltaTime);  // a last Stay for both, then the end-of-frame destruction
        EXPECT_FALSE(gone);
        EXPECT_EQ(takeChanges(), Events{std::string(row.survivor) + ".Exit(" + row.victim + ")"});
        EXPECT_EQ(physics().contactCount(), 0u);

        physicsSteps(3);
        EXPECT_EQ(take(), Events{});
        Destroy(&(victim == gate ? loco : gate)->gameObject());
        world.step();
    }
}

TEST_F(TriggerLifetimeTest, DestroyingTheColliderAloneTellsBothSides) {
    zone("Zone", {0, 0, 0});
    BoxCollider* loco = train("Train", {0, 0, 0});
    physicsSteps();
    take();
    Destroy(loco);
    world.step(1, Time::kFixedDeltaTime);
    EXPECT_EQ(takeChanges(), (Events{"Zone.Exit(Train)", "Train.Exit(Zone)"}));
    physicsSteps(2);
    EXPECT_EQ(take(), Events{});
}

TEST_F(TriggerLifetimeTest, DestroyingATreeWithBothSidesCallsNeither) {
    SceneObject* level = world.create("Level");
    zone("Zone", {0, 0, 0}, Vec3(1), true, level);
    train("Train", {0, 0, 0}, Vec3(1), true, level);
    physicsSteps();
    take();
    Destroy(level);
    world.step(1, Time::kFixedDeltaTime);
    EXPECT_EQ(takeChanges(), Events{});
    EXPECT_EQ(physics().contactCount(), 0u);
}

// Objects are destroyed one after another: one destroyed later in the same frame is still
// there to hear that the earlier one has gone.
TEST_F(TriggerLifetimeTest, OfTwoDestroyedInOneFrameTheLaterHearsTheEarlier) {
    BoxCollider* gate = zone("Zone", {0, 0, 0});
    BoxCollider* loco = train("Train", {0, 0, 0});
    physicsSteps();
    take();
    Destroy(&gate->gameObject());
    Destroy(&loco->gameObject());
    world.step(1, Time::kFixedDeltaTime);
    EXPECT_EQ(takeChanges(), Events{"Train.Exit(Zone)"});
    EXPECT_EQ(physics().contactCount(), 0u);
}

TEST_F(TriggerLifetimeTest, SwitchingASideOffEndsTheContactAndOnAgainRestartsIt) {
    struct Row {
        const char* what;
        std::function<void(BoxCollider* zone, BoxCollider* train, bool on)> toggle;
        Events exits;
    };
    const Row rows[] = {
        {"zone object deactivated", [](BoxCollider* z, BoxCollider*, bool on) { z->gameObject().SetActive(on); },
         {"Train.Exit(Zone)"}},
        {"train's parent deactivated",
         [](BoxCollider*, BoxCollider* t, bool on) { t->gameObject().parent()->SetActive(on); },
         {"Zone.Exit(Train)"}},
        {"zone collider disabled", [](BoxCollider* z, BoxCollider*, bool on) { z->setEnabled(on); },
         {"Zone.Exit(Train)", "Train.Exit(Zone)"}},
        {"train collider disabled", [](BoxCollider*, BoxCollider* t, bool on) { t->setEnabled(on); },
         {"Zone.Exit(Train)", "Train.Exit(Zone)"}},
    };
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        SCOPED_TRACE(rows[i].what);
        const Vec3 at(100.0f * i, 0, 0);
        BoxCollider* gate = zone("Zone", at);
        SceneObject* consist = world.create("Consist");
        BoxCollider* loco = train("Train", at, Vec3(1), true, consist);
        physicsSteps(2);
        take();

        rows[i].toggle(gate, loco, false);
        physicsSteps();
        EXPECT_EQ(take(), rows[i].exits);
        physicsSteps(2);
        EXPECT_EQ(take(), Events{});

        rows[i].toggle(gate, loco, true);
        physicsSteps();
        EXPECT_EQ(take(), (Events{"Zone.Enter(Train)", "Train.Enter(Zone)"}));
        Destroy(&gate->gameObject());
        Destroy(consist);
        world.step();
        take();
    }
}

TEST_F(TriggerLifetimeTest, ABehaviourMayDestroyTheOtherObjectInsideEnter) {
    BoxCollider* gate = zone("Obstruct", {0, 0, 0});
    logOf(gate)->onEnter = [](Collider& other) { Destroy(&other.gameObject()); };
    BoxCollider* loco = train("Engine_New", {0, 0, 0});
    Ref<SceneObject> engine(&loco->gameObject());
    world.step(1, Time::kFixedDeltaTime);
    // The train still exists for the rest of the step, so it hears its Enter; its Exit goes to
    // the obstacle when the frame's destruction runs.
    EXPECT_EQ(take(), (Events{"Obstruct.Enter(Engine_New)", "Engine_New.Enter(Obstruct)", "Obstruct.Exit(Engine_New)"}));
    EXPECT_FALSE(engine);
    physicsSteps(2);
    EXPECT_EQ(take(), Events{});
}

TEST_F(TriggerLifetimeTest, ABehaviourMayDeactivateTheOtherObjectInsideEnter) {
    BoxCollider* gate = zone("Zone", {0, 0, 0});
    logOf(gate)->onEnter = [](Collider& other) { other.gameObject().SetActive(false); };
    train("Train", {0, 0, 0});
    physicsSteps();
    EXPECT_EQ(take(), Events{"Zone.Enter(Train)"}) << "the train was inactive by its turn";
    physicsSteps();
    EXPECT_EQ(take(), Events{"Zone.Exit(Train)"});
}

TEST_F(TriggerLifetimeTest, ABehaviourMayDestroyOrSwitchAnythingInsideStay) {
    BoxCollider* first = zone("First", {0, 0, 0});
    BoxCollider* second = zone("Second", {0, 0, 0});
    logOf(first)->onStay = [first, second](Collider& other) {
        Destroy(&first->gameObject());
        Destroy(&other.gameObject());
        second->setEnabled(false);
    };
    train("Train", {0, 0, 0});
    physicsSteps();
    take();
    world.step(1, Time::kFixedDeltaTime);
    // Second was switched off before its turn, so its Stays are skipped; its contact with the
    // train still ends once, when the train goes. First goes before the train.
    EXPECT_EQ(take(), (Events{"First.Stay(Train)", "Train.Stay(First)", "Train.Exit(First)", "Second.Exit(Train)"}));
    EXPECT_EQ(physics().contactCount(), 0u);
    physicsSteps(2);
    EXPECT_EQ(take(), Events{});
}

TEST_F(TriggerLifetimeTest, UnloadingASceneTellsOnlyWhatSurvivesIt) {
    SceneObject* sound = world.create("SOUND");
    world.engine.dontDestroyOnLoad(sound);
    auto* ear = sound->AddComponent<BoxCollider>();
    ear->isTrigger = true;
    ear->size = Vec3(1000);
    sound->AddComponent<TriggerLog>()->events = &events;

    world.engine.scenes().registerScene("Level", [this](Engine&) {
        zone("TrainEndPoint", {0, 0, 0});
        train("Train", {0, 0, 0});
    });
    world.engine.scenes().registerScene("Home", [](Engine&) {});
    world.engine.scenes().loadNow("Level");
    physicsSteps(2);
    take();

    world.engine.scenes().loadNow("Home");
    // Leaving a station zone by unloading the level must not fail the drive.
    EXPECT_EQ(take(), Events{"SOUND.Exit(Train)"});
    physicsSteps(2);
    EXPECT_EQ(take(), Events{});
}

// Tools and tests may replace a scene at once, even from inside a callback: the colliders of
// the step vanish mid-delivery and the rest of the step must skip them.
TEST_F(TriggerLifetimeTest, ASceneReplacedInsideACallbackEndsTheStepSafely) {
    world.engine.scenes().registerScene("Home", [](Engine&) {});
    world.engine.scenes().registerScene("Level", [this](Engine& engine) {
        BoxCollider* first = zone("GameOver", {0, 0, 0});
        logOf(first)->onEnter = [&engine](Collider&) { engine.scenes().loadNow("Home"); };
        zone("Complet", {0, 0, 0});
        train("Train", {0, 0, 0});
    });
    world.engine.scenes().loadNow("Level");
    physicsSteps(3);
    EXPECT_EQ(take(), Events{"GameOver.Enter(Train)"});
    EXPECT_EQ(physics().contactCount(), 0u);
    EXPECT_EQ(world.engine.objects().size(), 0u);
}

}  // namespace
}  // namespace tsim::test
