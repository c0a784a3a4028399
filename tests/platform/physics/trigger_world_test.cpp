// Which colliders move, how the static index keeps up, and colliders made from content.
#include "platform/core/Engine.h"
#include "TriggerFixture.h"

namespace tsim::test {
namespace {

using TriggerWorldTest = TriggerTest;

// Each box is 10 long in z, so at distance 50 there is a gap of 40, and at distance 9 the half
// lengths of 5 and 5 overlap by 1.
TEST_F(TriggerWorldTest, TwoMovingTrainsMeetEachOther) {
    BoxCollider* ours = train("Engine_New", {0, 0, 0}, {3, 3, 10});
    BoxCollider* theirs = train("Engine_New", {0, 0, 50}, {3, 3, 10});
    physicsSteps();
    EXPECT_EQ(take(), Events{});
    moveTo(theirs, {0, 0, 9});
    physicsSteps();
    EXPECT_EQ(take(), (Events{"Engine_New.Enter(Engine_New)", "Engine_New.Enter(Engine_New)"}));
    // Both objects have the same name, so the two event strings are identical. Only the recorded
    // collider pointers prove that each train was told of the other one and not of itself.
    EXPECT_EQ(logOf(ours)->others.back(), theirs);
    EXPECT_EQ(logOf(theirs)->others.back(), ours);
    EXPECT_EQ(physics().movingCount(), 2u);
}

TEST_F(TriggerWorldTest, PartsOfOneBodyNeverMeetButANestedBodyIsItsOwn) {
    SceneObject* consist = world.create("Consist");
    // The body sits on the parent. The two colliders below have none of their own, so they both
    // belong to this one and their overlap makes no contact.
    consist->AddComponent<Rigidbody>();
    zone("Train", {0, 0, 0}, {3, 3, 12}, true, consist);
    zone("Engine_New", {0, 0, 0}, {3, 3, 10}, true, consist);
    physicsSteps();
    EXPECT_EQ(take(), Events{}) << "one train's own colliders";

    // A coach hanging under the consist but carrying its own Rigidbody is a body of its own.
    train("Coach", {0, 0, 5}, {3, 3, 8}, false, consist);
    physicsSteps();
    // Coach spans z from 1 to 9, which overlaps Train (-6 to 6) and Engine_New (-5 to 5). That
    // makes two separate contacts with two events each, although all three hang under one parent.
    EXPECT_EQ(take(), (Events{"Train.Enter(Coach)", "Coach.Enter(Train)", "Engine_New.Enter(Coach)",
                              "Coach.Enter(Engine_New)"}));
}

TEST_F(TriggerWorldTest, ARigidbodyAddedOrRemovedLaterChangesWhatMoves) {
    zone("Siding", {0, 0, 0});
    BoxCollider* cart = zone("Cart", {0, 0, 0});
    physicsSteps(2);
    EXPECT_EQ(take(), Events{}) << "two static colliders never meet";

    auto* body = cart->gameObject().AddComponent<Rigidbody>();
    physicsSteps();
    EXPECT_EQ(take(), (Events{"Siding.Enter(Cart)", "Cart.Enter(Siding)"}));

    Destroy(body);
    // The body is destroyed at the end of this frame, after its physics step. That step still sees
    // a moving cart, so the contact goes on and no change is logged; the Exit comes with the next
    // step.
    world.step(1, Time::kFixedDeltaTime);
    EXPECT_EQ(takeChanges(), Events{});
    physicsSteps();
    // The boxes still overlap, but two static colliders hold no contact. Both objects are alive,
    // so both hear the Exit.
    EXPECT_EQ(take(), (Events{"Siding.Exit(Cart)", "Cart.Exit(Siding)"}));
}

TEST_F(TriggerWorldTest, AColliderReparentedUnderATrainMovesWithIt) {
    zone("Depot", {0, 0, 0});
    BoxCollider* crate = zone("Crate", {0, 0, 0});
    BoxCollider* wagon = train("Wagon", {100, 0, 0});
    physicsSteps();
    EXPECT_EQ(take(), Events{});
    // The crate keeps its world position when it gets a new parent: it still overlaps the depot at
    // x 0 while the wagon is at 100. What changes is that it now moves with the wagon's body, so
    // the pair can meet.
    crate->gameObject().setParent(&wagon->gameObject());
    physicsSteps();
    EXPECT_EQ(take(), (Events{"Depot.Enter(Crate)", "Crate.Enter(Depot)"}));
    moveTo(wagon, {200, 0, 0});  // takes the crate along
    physicsSteps();
    EXPECT_EQ(take(), (Events{"Depot.Exit(Crate)", "Crate.Exit(Depot)"}));
}

TEST_F(TriggerWorldTest, TheStaticIndexIsRebuiltOnlyWhenStaticCollidersComeOrGo) {
    // The gates stand at z 0, 10, ... 490, so moving the train to z 100 below puts it on gate10.
    for (int i = 0; i < 50; ++i) zone("gate" + std::to_string(i), {0, 0, 10.0f * i});
    BoxCollider* loco = train("Train", {0, 0, -100});
    physicsSteps(5);
    EXPECT_EQ(physics().indexBuilds(), 1);
    EXPECT_EQ(physics().staticCount(), 50u);

    train("AITrain", {5, 0, 0});  // a moving collider joins: the statics are unchanged
    moveTo(loco, {0, 0, 100});
    physicsSteps(5);
    EXPECT_EQ(physics().indexBuilds(), 1);

    // Switching a static collider off or on needs no rebuild; it is skipped when found.
    SceneObject* gate10 = world.engine.find("gate10");
    gate10->SetActive(false);
    physicsSteps();
    // The Enter pair dates from the steps after the move, as the log was not taken since. The Exit
    // goes to the train alone because the gate is inactive by then.
    EXPECT_EQ(takeChanges(), (Events{"gate10.Enter(Train)", "Train.Enter(gate10)", "Train.Exit(gate10)"}));
    gate10->SetActive(true);
    physicsSteps();
    EXPECT_EQ(takeChanges(), (Events{"gate10.Enter(Train)", "Train.Enter(gate10)"}));
    EXPECT_EQ(physics().indexBuilds(), 1);

    zone("late", {0, 0, 1000});
    physicsSteps();
    EXPECT_EQ(physics().indexBuilds(), 2);
    Destroy(gate10);
    // The gate goes at the end of this frame, after its step, so the rebuild shows only after the
    // following one. The count is 50 again: 50 gates, plus late, minus gate10.
    world.step(1, Time::kFixedDeltaTime);
    physicsSteps();
    EXPECT_EQ(physics().indexBuilds(), 3);
    EXPECT_EQ(physics().staticCount(), 50u);
}

TEST_F(TriggerWorldTest, AStaticColliderMovedByCodeIsFoundAfterStaticMoved) {
    BoxCollider* signal = zone("SignalOn", {0, 0, 0});
    train("AITrain", {500, 0, 0});
    physicsSteps();
    moveTo(signal, {500, 0, 0});
    // Called after the move and before the step, so that the step looks for the signal at x 500
    // and not at 0.
    physics().staticMoved();
    physicsSteps();
    EXPECT_EQ(take(), (Events{"SignalOn.Enter(AITrain)", "AITrain.Enter(SignalOn)"}));
}

TEST_F(TriggerWorldTest, CollidersAreMadeAndCopiedThroughTheTypeRegistry) {
    auto names = [](const char* type) {
        std::vector<std::string> out;
        for (const FieldInfo* f : TypeRegistry::find(type)->fields()) out.push_back(f->name);
        return out;
    };
    EXPECT_EQ(names("BoxCollider"), (std::vector<std::string>{"enabled", "isTrigger", "center", "size"}));
    EXPECT_EQ(names("Rigidbody"), (std::vector<std::string>{"enabled", "isKinematic"}));
    EXPECT_EQ(TypeRegistry::find("Collider")->create, nullptr) << "only concrete shapes can be made";

    // A template built by name, as a content file would, then instantiated onto a zone.
    zone("STATION_SOUND_ON", {20, 0, 0});
    SceneObject* prefab = world.create("AITrain");
    // Switched off before it gets its components, so the template itself never takes part in a
    // contact.
    prefab->SetActive(false);
    prefab->AddComponent("Rigidbody");
    auto* box = dynamic_cast<BoxCollider*>(prefab->AddComponent("BoxCollider"));
    ASSERT_NE(box, nullptr);
    // Without the copied centre the instance's box would lie at z from -5.5 to -3.5, so the Enter
    // events below also prove that the fields were copied.
    box->center = {0, 0, 4};
    box->size = {1, 1, 2};
    box->isTrigger = true;
    physicsSteps();

    SceneObject* copy = world.engine.instantiate(*prefab, Vec3(20, 0, -4.5f), Quat(1, 0, 0, 0));
    copy->SetActive(true);
    copy->AddComponent<TriggerLog>()->events = &events;
    physicsSteps();
    // The copied centre and size put the box at z from -1.5 to 0.5, over the zone.
    EXPECT_EQ(take(), (Events{"STATION_SOUND_ON.Enter(AITrain)", "AITrain.Enter(STATION_SOUND_ON)"}));
}

}  // namespace
}  // namespace tsim::test
