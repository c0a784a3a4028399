// Enter, Stay and Exit: who meets whom, who is told, and in which order.
#include <stdexcept>

#include "TriggerFixture.h"

namespace tsim::test {
namespace {

using TriggerEventsTest = TriggerTest;

TEST_F(TriggerEventsTest, EnterStayExitReachBothSidesWithTheOtherCollider) {
    BoxCollider* gate = zone("120", {0, 0, 0});
    BoxCollider* loco = train("Train", {10, 0, 0});
    // The boxes are 10 m apart, so the first step finds no contact.
    physicsSteps();
    EXPECT_EQ(take(), Events{});

    // With 1 m boxes and centres 0.5 m apart they now overlap by half a metre. The gate was
    // created first and is told first.
    moveTo(loco, {0.5f, 0, 0});
    physicsSteps();
    EXPECT_EQ(take(), (Events{"120.Enter(Train)", "Train.Enter(120)"}));
    EXPECT_EQ(logOf(gate)->others.back(), loco);
    EXPECT_EQ(logOf(loco)->others.back(), gate);

    // One Stay for each side in each step, so two steps give four entries, and the Enter is not
    // repeated.
    physicsSteps(2);
    EXPECT_EQ(take(), (Events{"120.Stay(Train)", "Train.Stay(120)", "120.Stay(Train)", "Train.Stay(120)"}));

    moveTo(loco, {10, 0, 0});
    // The second step shows that the Exit comes only once; after it no contact is left on record.
    physicsSteps(2);
    EXPECT_EQ(take(), (Events{"120.Exit(Train)", "Train.Exit(120)"}));
    EXPECT_EQ(physics().contactCount(), 0u);
}

TEST_F(TriggerEventsTest, AtLeastOneTriggerAndOneMovingColliderAreNeeded) {
    struct Row {
        const char* what;
        bool trainIsTrigger;
        bool zoneIsTrigger;
        // Without a Rigidbody the train is built as a second static zone.
        bool trainMoves;  // has a Rigidbody
        bool talks;
    };
    const Row rows[] = {
        {"trigger meets trigger", true, true, true, true},
        {"trigger meets solid", true, false, true, true},
        {"solid meets trigger", false, true, true, true},
        {"solid meets solid", false, false, true, false},
        {"two static triggers", true, true, false, false},
    };
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        const Row& row = rows[i];
        // The rows stand 100 m apart, so a pair can only meet within its own row and one step
        // tests them all.
        const Vec3 at(100.0f * i, 0, 0);
        zone("zone" + std::to_string(i), at, Vec3(1), row.zoneIsTrigger);
        if (row.trainMoves)
            train("train" + std::to_string(i), at, Vec3(1), row.trainIsTrigger);
        else
            zone("train" + std::to_string(i), at, Vec3(1), row.trainIsTrigger);
    }
    physicsSteps();
    const Events got = take();
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        const std::string enter = "zone" + std::to_string(i) + ".Enter(train" + std::to_string(i) + ")";
        // Looks only at the zone's side of each pair, and counts, so that a doubled Enter would
        // fail as well.
        EXPECT_EQ(std::count(got.begin(), got.end(), enter), rows[i].talks ? 1 : 0) << rows[i].what;
    }
}

TEST_F(TriggerEventsTest, TurnedBoxesMeetOnlyWhereTheyReallyOverlap) {
    // A thin plank turned 45 degrees runs along (1, 0, -1); the small zone sits inside the
    // plank's axis-aligned bounds but off the plank itself.
    BoxCollider* plank = train("Plank", {0, 0, 0}, {4, 1, 0.2f});
    plank->transform().setEulerAngles({0, 45, 0});
    zone("Post", {1.2f, 0, 1.2f}, Vec3(0.5f));
    // The post's centre is 1.2 * 1.414 = 1.70 m from the plank's middle plane, while the two reach
    // only 0.1 + 0.354 m towards each other.
    physicsSteps(2);
    EXPECT_EQ(take(), Events{});

    // Only the rotation changes here, so the next step has to notice a turn without any move.
    plank->transform().setEulerAngles({0, -45, 0});  // now along (1, 0, 1), through the post
    physicsSteps();
    EXPECT_EQ(take(), (Events{"Plank.Enter(Post)", "Post.Enter(Plank)"}));
}

TEST_F(TriggerEventsTest, BoxesFollowTheScaleAndTurnOfTheirParents) {
    // The station is stretched 10 times along its own x and turned 90 degrees, so its zone runs
    // 10 m along world z and only 1 m along world x.
    SceneObject* station = world.create("Station");
    station->transform().setPosition({50, 0, 0});
    station->transform().setLocalScale({10, 1, 1});
    station->transform().setEulerAngles({0, 90, 0});
    zone("TrainEndPoint", {50, 0, 0}, Vec3(1), true, station);

    // The train's box is 1 m but its body is scaled 3 times: it reaches 1.5 m each way.
    SceneObject* body = world.create("Body");
    // The body carries the Rigidbody and the box sits on a child object. That is enough for the
    // child's collider to count as moving, although it is built with zone().
    body->AddComponent<Rigidbody>();
    body->transform().setLocalScale(Vec3(3));
    BoxCollider* loco = zone("Train", {54, 0, 0}, Vec3(1), true, body);

    // The centres are 4 m apart along x, and the reach is 0.5 + 1.5 = 2 m. If the station's turn
    // were ignored it would be 5 + 1.5 = 6.5 m and they would meet.
    physicsSteps();
    EXPECT_EQ(take(), Events{}) << "along world x the zone is only 1 m wide";

    moveTo(loco, {50, 0, 6});  // 6 m along z: inside 5 m + 1.5 m
    physicsSteps();
    EXPECT_EQ(take(), (Events{"TrainEndPoint.Enter(Train)", "Train.Enter(TrainEndPoint)"}));

    moveTo(loco, {50, 0, 6.6f});  // beyond 6.5 m
    physicsSteps();
    EXPECT_EQ(take(), (Events{"TrainEndPoint.Exit(Train)", "Train.Exit(TrainEndPoint)"}));
}

TEST_F(TriggerEventsTest, StayComesOncePerPhysicsStepNotPerFrame) {
    zone("TrainEndPoint", {0, 0, 0});
    BoxCollider* loco = train("Train", {0, 0, 0});
    // 1/60 s frames and 0.02 s steps: 5 steps in 6 frames.
    world.step(6);
    // Five steps: the first brings the Enter, the other four a Stay each.
    EXPECT_EQ(take(), (Events{"TrainEndPoint.Enter(Train)", "Train.Enter(TrainEndPoint)",  //
                              "TrainEndPoint.Stay(Train)", "Train.Stay(TrainEndPoint)",    //
                              "TrainEndPoint.Stay(Train)", "Train.Stay(TrainEndPoint)",    //
                              "TrainEndPoint.Stay(Train)", "Train.Stay(TrainEndPoint)",    //
                              "TrainEndPoint.Stay(Train)", "Train.Stay(TrainEndPoint)"}));
    world.runFor(1.0);  // 60 frames, 50 steps
    const Events got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "Train.Stay(TrainEndPoint)"), 50);
    // 50 steps with one Stay on each side, and nothing else.
    EXPECT_EQ(got.size(), 100u);
    (void)loco;
}

TEST_F(TriggerEventsTest, NothingHappensWhileTimeStands) {
    zone("80", {0, 0, 0});
    BoxCollider* loco = train("Train", {0, 0, 0});
    Time::setTimeScale(0);
    // The boxes overlap from the start, but with time standing still no physics step runs, so not
    // even the Enter is sent.
    world.step(30);
    EXPECT_EQ(take(), Events{});

    Time::setTimeScale(1);
    // A single frame of 1/60 s is shorter than the 0.02 s step; two frames add up to 0.033 s and
    // are sure to hold one. Stays are filtered out, so only the beginning is compared.
    world.step(2);
    EXPECT_EQ(takeChanges(), (Events{"80.Enter(Train)", "Train.Enter(80)"}));

    Time::setTimeScale(0);
    moveTo(loco, {10, 0, 0});
    world.step(30);
    // The move is not forgotten: the Exit comes with the first step after time runs again.
    EXPECT_EQ(take(), Events{}) << "no Exit while paused either";
    Time::setTimeScale(1);
    world.step(2);
    EXPECT_EQ(take(), (Events{"80.Exit(Train)", "Train.Exit(80)"}));
}

TEST_F(TriggerEventsTest, ATrainPassesARowOfTriggersOneAfterAnother) {
    constexpr int kGates = 20;
    for (int i = 0; i < kGates; ++i) zone("gate" + std::to_string(i), {0, 0, 10.0f * i + 5}, {4, 4, 0.2f});
    // The train reaches 1.5 m and a gate 0.1 m along z, so they touch over 3.2 m of travel.
    // Between two steps it moves 1 m at most and cannot jump over a gate. The gates are 10 m
    // apart, so it leaves each one before reaching the next.
    BoxCollider* loco = train("Train", {0, 0, 0}, {2, 2, 3});
    // Ends at z = 209.5, well past the last gate at 195, so that the final Exit is included.
    for (float z = 0; z < 10.0f * kGates + 10; z += 0.5f) {  // 30 m/s at 60 frames a second
        moveTo(loco, {0, 0, z});
        world.step();
    }
    Events expected;
    for (int i = 0; i < kGates; ++i) {
        const std::string gate = "gate" + std::to_string(i);
        expected.insert(expected.end(), {gate + ".Enter(Train)", "Train.Enter(" + gate + ")", gate + ".Exit(Train)",
                                         "Train.Exit(" + gate + ")"});
    }
    EXPECT_EQ(takeChanges(), expected);
}

TEST_F(TriggerEventsTest, ExitsComeFirstThenEntersThenStaysEachInJoinOrder) {
    zone("A", {0, 0, 0});
    zone("B", {4, 0, 0});
    zone("C", {2, 0, 0}, {7, 1, 1});  // spans both A and B
    BoxCollider* loco = train("Train", {0, 0, 0});
    // C covers x from -1.5 to 5.5, so the train meets it at once together with A, while B is still
    // out of reach. A comes first because it was created first.
    physicsSteps();
    EXPECT_EQ(take(), (Events{"A.Enter(Train)", "Train.Enter(A)", "C.Enter(Train)", "Train.Enter(C)"}));

    moveTo(loco, {4, 0, 0});  // out of A, into B, still in C, all in one step
    // One step holds all three kinds of event: the contact with A ends, the one with B begins and
    // the one with C carries on.
    physicsSteps();
    EXPECT_EQ(take(), (Events{"A.Exit(Train)", "Train.Exit(A)", "B.Enter(Train)", "Train.Enter(B)", "C.Stay(Train)",
                              "Train.Stay(C)"}));
}

// Throws from its Enter call, to show what happens to the behaviours around it.
class Thrower : public Behaviour {
    TSIM_TYPE(Thrower, Behaviour)
public:
    static void describe(TypeInfo&) {}
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("broken trigger"); }
};

TEST_F(TriggerEventsTest, AThrowingBehaviourSkipsOnlyItself) {
    BoxCollider* gate = zone("Gate", {0, 0, 0});
    // The thrower sits before the log on the gate's own object.
    SceneObject* o = &gate->gameObject();
    // zone() has already put a log on the gate, so the order there is log, thrower, log. Both logs
    // write the same line, which is why the Enter appears twice: once from before the throw and
    // once from after it.
    o->AddComponent<Thrower>();
    o->AddComponent<TriggerLog>()->events = &events;
    train("Train", {0, 0, 0});
    physicsSteps();
    EXPECT_EQ(take(), (Events{"Gate.Enter(Train)", "Gate.Enter(Train)", "Train.Enter(Gate)"}));
    // The exception ends up as one entry in the world's error list, carrying both the name of the
    // call and the exception's own text.
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("OnTriggerEnter"), std::string::npos);
    EXPECT_NE(world.errors[0].find("broken trigger"), std::string::npos);
}

TEST_F(TriggerEventsTest, OnlyEnabledBehavioursOnTheCollidersOwnObjectAreCalled) {
    SceneObject* yard = world.create("Yard");
    yard->AddComponent<TriggerLog>()->events = &events;  // the parent: not called
    BoxCollider* gate = zone("Gate", {0, 0, 0}, Vec3(1), true, yard);
    // A second log beside the active one on the same object. It shares the event list, so a call
    // to it would show up as an extra line.
    auto* off = gate->gameObject().AddComponent<TriggerLog>();
    off->events = &events;
    off->setEnabled(false);
    train("Train", {0, 0, 0});
    physicsSteps();
    EXPECT_EQ(take(), (Events{"Gate.Enter(Train)", "Train.Enter(Gate)"}));
    // The log also records each collider it is given, so an empty list shows directly that it was
    // never called.
    EXPECT_TRUE(off->others.empty());
}

}  // namespace
}  // namespace tsim::test
