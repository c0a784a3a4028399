/*
 * Exercises calls that a behaviour schedules by method name: the delay, cancelling, rescheduling
 * from inside the call, order within a frame, and what happens under a frozen clock or after
 * destruction. The fixture adds one Scheduler to a TestWorld, hands it a pointer to the fixture's
 * own Calls record and steps once. A test then schedules by name, advances the world with step or
 * runFor, and reads the counters.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// Methods called by name through Invoke. Counts live outside so they survive the behaviour.
struct Calls {
    int ping = 0, again = 0, zero = 0;
    std::vector<std::string> order;
};

class Scheduler : public Behaviour {
    TSIM_TYPE(Scheduler, Behaviour)
public:
    static void describe(TypeInfo& t) {
        t.method("Ping", &Scheduler::Ping);
        t.method("Again", &Scheduler::Again);
        t.method("Zero", &Scheduler::Zero);
        t.method("CancelPing", &Scheduler::CancelPing);
        t.method("WithArgument", &Scheduler::WithArgument);
        t.method("Early", &Scheduler::Early);
        t.method("Late", &Scheduler::Late);
    }
    // Must point at a live record before a counting method runs, since those methods use it
    // without a null check.
    Calls* calls = nullptr;
    void Ping() { ++calls->ping; }
    void Again() {
        ++calls->again;
        Invoke("Again", 0.5);
    }
    void Zero() {
        ++calls->zero;
        Invoke("Zero", 0);
    }
    void CancelPing() { CancelInvoke("Ping"); }
    void WithArgument(int) {}
    void Early() { calls->order.push_back("Early"); }
    void Late() { calls->order.push_back("Late"); }
};
TSIM_REGISTER(Scheduler);

class ScheduledCalls : public ::testing::Test {
protected:
    void SetUp() override {
        s = world.add<Scheduler>("s");
        s->calls = &calls;
        world.step();
    }
    test::TestWorld world;
    Calls calls;
    Scheduler* s = nullptr;
};

TEST_F(ScheduledCalls, InvokeCallsByNameAfterTheDelayAndCanBeCancelled) {
    s->Invoke("Ping", 0.15);
    EXPECT_TRUE(s->IsInvoking("Ping"));
    EXPECT_TRUE(s->IsInvoking());
    world.runFor(0.1);
    EXPECT_EQ(calls.ping, 0);
    world.runFor(0.1);
    EXPECT_EQ(calls.ping, 1);
    EXPECT_FALSE(s->IsInvoking("Ping"));

    s->Invoke("Ping", 0.15);
    s->CancelInvoke("Ping");
    world.runFor(0.5);
    EXPECT_EQ(calls.ping, 1);
}

TEST_F(ScheduledCalls, MethodThatSchedulesItselfAgainRepeats) {
    s->Invoke("Again", 0.5);
    world.runFor(2.1);
    // The calls fall due at 0.5, 1.0, 1.5 and 2.0, so four have run by 2.1 and the fifth is still
    // pending.
    EXPECT_EQ(calls.again, 4);
    EXPECT_TRUE(s->IsInvoking("Again"));
    // Without a name, pending calls are dropped whatever their method.
    s->CancelInvoke();
    world.runFor(2);
    EXPECT_EQ(calls.again, 4);
}

TEST_F(ScheduledCalls, ZeroDelayRescheduleRunsOncePerFrameNotForever) {
    s->Invoke("Zero", 0);
    world.step(5);
    EXPECT_EQ(calls.zero, 5);
}

TEST_F(ScheduledCalls, TimeScaleZeroFreezesScheduledCalls) {
    s->Invoke("Ping", 0.5);
    world.runFor(0.3);
    Time::setTimeScale(0);
    world.runFor(5);
    EXPECT_EQ(calls.ping, 0);
    EXPECT_TRUE(s->IsInvoking("Ping"));
    Time::setTimeScale(1);
    // Only scaled time counts: 0.3 before the freeze plus 0.3 after it passes the 0.5 delay, and
    // the 5 in between add nothing.
    world.runFor(0.3);
    EXPECT_EQ(calls.ping, 1);
}

TEST_F(ScheduledCalls, CancellingACallThatFallsDueInTheSameFrameStopsIt) {
    // Both calls share a due time, so the one scheduled first runs first and removes Ping from the
    // same frame.
    s->Invoke("CancelPing", 0.1);
    s->Invoke("Ping", 0.1);
    world.runFor(0.2);
    EXPECT_EQ(calls.ping, 0);
}

TEST_F(ScheduledCalls, CallsFallingDueInOneFrameRunInTheOrderOfTheirTimes) {
    s->Invoke("Late", 0.3);
    world.step();
    s->Invoke("Early", 0.1);
    // One long frame of 0.33 takes in both due times. Late was scheduled first, so running in
    // scheduling order would give the reverse result.
    world.step(1, 0.33);
    EXPECT_EQ(calls.order, (std::vector<std::string>{"Early", "Late"}));
}

TEST_F(ScheduledCalls, CallsOfADestroyedBehaviourNeverRun) {
    s->Invoke("Ping", 0.5);
    Destroy(&s->gameObject());
    world.runFor(1);
    EXPECT_EQ(calls.ping, 0);
}

TEST_F(ScheduledCalls, UnknownMethodsAndMethodsWithArgumentsAreReported) {
    for (const char* method : {"NoSuchMethod", "WithArgument"}) {
        s->Invoke(method, 0);
        // The name is rejected when Invoke is called, with one error per name, so nothing is left
        // pending.
        EXPECT_FALSE(s->IsInvoking(method));
    }
    EXPECT_EQ(world.errors.size(), 2u);
    world.step();
}

}  // namespace
}  // namespace tsim
