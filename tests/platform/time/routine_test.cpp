/*
 * Checks when routines start, wait, resume and end, by driving a TestWorld frame by frame. A test
 * starts a coroutine of RoutineHost under a name, advances the world with step() or runFor(), and
 * then looks at what the coroutine left in a log or tick counter outside the host. StartRoutine
 * runs the body up to its first wait straight away, and later parts run as frames pass, so the
 * expected counts include that first run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "platform/core/Behaviour.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

using Log = std::vector<std::string>;

// Hosts the routines under test. Counters live outside so they can be read after the host
// is destroyed.
class RoutineHost : public Behaviour {
    TSIM_TYPE(RoutineHost, Behaviour)
public:
    static void describe(TypeInfo&) {}
    // Both pointers are set after the host is created, and a routine that uses one needs it set
    // before it starts. Tests that build a host themselves set just the one they use.
    Log* log = nullptr;
    int* ticks = nullptr;

    void note(const std::string& s) { log->push_back(s); }

    // The name is taken by value so that it lives in the coroutine's own frame; a reference to the
    // caller's temporary would dangle after the wait.
    Routine aroundAFrame(std::string name) {
        note(name + ":begin");
        co_await NextFrame();
        note(name + ":end");
    }
    Routine afterSeconds(double seconds, std::string what) {
        co_await WaitSeconds(seconds);
        note(what);
    }
    Routine everyFrame() {
        for (;;) {
            // Counts before it waits, so the start itself gives one tick and n further frames make
            // n + 1.
            ++*ticks;
            co_await NextFrame();
        }
    }
    // The game's repeating routines end by starting a fresh copy of themselves by name.
    Routine tick(bool stopByNameFirst) {
        co_await WaitSeconds(1);
        ++*ticks;
        // Stopping the name here also hits the running copy, but its body continues to its next
        // wait or its end, so the line below is still reached. Swapping the two lines would stop
        // the fresh copy too.
        if (stopByNameFirst) StopRoutine("tick");
        StartRoutine("tick", tick(stopByNameFirst));
    }
    Routine stopsItself() {
        note("a");
        StopRoutine("self");
        // The stop takes effect here: the coroutine is not resumed, so "b" is not noted.
        co_await NextFrame();
        note("b");
    }
    Routine throwsAfter(int frames) {
        // With frames at 0 there is no wait, so the exception is thrown while StartRoutine is
        // still running the first part.
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine waitUntil(std::function<bool()> condition, std::string what) {
        co_await WaitUntil(std::move(condition));
        note(what);
    }
};
TSIM_REGISTER(RoutineHost);

class Routines : public ::testing::Test {
protected:
    RoutineHost* host(const std::string& name = "host", SceneObject* parent = nullptr) {
        auto* h = world.add<RoutineHost>(name, parent);
        h->log = &log;
        h->ticks = &ticks;
        return h;
    }
    test::TestWorld world;
    Log log;
    int ticks = 0;
};

TEST_F(Routines, StartingRunsTheRoutineUpToItsFirstWaitAtOnce) {
    auto* h = host();
    h->StartRoutine("r", h->aroundAFrame("r"));
    EXPECT_EQ(log, (Log{"r:begin"}));
    EXPECT_TRUE(h->IsRoutineRunning("r"));
    world.step();
    EXPECT_EQ(log, (Log{"r:begin", "r:end"}));
    EXPECT_FALSE(h->IsRoutineRunning("r"));
}

TEST_F(Routines, WaitSecondsCountsGameTime) {
    for (float scale : {1.0f, 2.0f, 0.5f}) {
        test::TestWorld w;
        Log l;
        auto* h = w.add<RoutineHost>("host");
        h->log = &l;
        Time::setTimeScale(scale);
        h->StartRoutine("w", h->afterSeconds(1.0, "done"));
        // At scale 2 one game second lasts 0.5 real seconds: nothing may be logged after 0.475 and
        // the note must be there after 0.525.
        const double realSeconds = 1.0 / scale;
        w.runFor(realSeconds * 0.95);
        EXPECT_TRUE(l.empty()) << "scale " << scale;
        w.runFor(realSeconds * 0.1);
        EXPECT_EQ(l, (Log{"done"})) << "scale " << scale;
    }
}

TEST_F(Routines, WaitSecondsFreezesAtTimeScaleZeroAndResumesAfterwards) {
    auto* h = host();
    h->StartRoutine("w", h->afterSeconds(1.0, "done"));
    world.runFor(0.5);
    Time::setTimeScale(0);
    world.runFor(10);
    EXPECT_TRUE(log.empty());
    Time::setTimeScale(1);
    // 0.5 + 0.45 is 0.95 game seconds, just short of the wait; the ten frozen seconds add nothing.
    // The next 0.1 carries it past 1.
    world.runFor(0.45);
    EXPECT_TRUE(log.empty());
    world.runFor(0.1);
    EXPECT_EQ(log, (Log{"done"}));
}

TEST_F(Routines, ZeroSecondWaitAndNextFrameResumeInTheNextFrameEvenWhenTimeIsFrozen) {
    auto* h = host();
    Time::setTimeScale(0);
    h->StartRoutine("f", h->aroundAFrame("f"));
    h->StartRoutine("s", h->afterSeconds(0, "s"));
    // A wait of NaN seconds acts like a wait of zero. It must not hang, as a comparison with NaN
    // that is never true could make it do.
    h->StartRoutine("nan", h->afterSeconds(std::nan(""), "nan"));
    // The notes of "s" and "nan" are still missing, so even a zero wait gives up the current
    // frame.
    EXPECT_EQ(log, (Log{"f:begin"}));
    world.step();
    EXPECT_EQ(log, (Log{"f:begin", "f:end", "s", "nan"}));
}

// Raises a flag in its Update of a given frame.
class FlagRaiser : public Behaviour {
    TSIM_TYPE(FlagRaiser, Behaviour)
public:
    static void describe(TypeInfo&) {}
    bool* flag = nullptr;
    unsigned long long onFrame = 0;
    void Update() override {
        if (Time::frameCount() == onFrame) *flag = true;
    }
};
TSIM_REGISTER(FlagRaiser);

TEST_F(Routines, WaitUntilResumesInTheFrameItsConditionBecomesTrue) {
    bool flag = false;
    auto* raiser = world.add<FlagRaiser>("raiser");
    raiser->flag = &flag;
    // The flag goes up during the fourth step and "go" is expected in that same step, so the
    // condition has to be checked after this Update.
    raiser->onFrame = 4;
    auto* h = host();
    h->StartRoutine("u", h->waitUntil([&] { return flag; }, "go"));
    world.step(3);
    EXPECT_TRUE(log.empty());
    world.step();
    EXPECT_EQ(log, (Log{"go"}));

    // A condition that already holds does not wait at all.
    h->StartRoutine("now", h->waitUntil([] { return true; }, "now"));
    EXPECT_EQ(log, (Log{"go", "now"}));
}

TEST_F(Routines, StopRoutineStopsEveryRoutineOfThatNameOnly) {
    auto* h = host();
    h->StartRoutine("a", h->afterSeconds(1, "a1"));
    h->StartRoutine("a", h->afterSeconds(1, "a2"));
    h->StartRoutine("b", h->afterSeconds(1, "b"));
    world.step();
    h->StopRoutine("a");
    EXPECT_FALSE(h->IsRoutineRunning("a"));
    EXPECT_TRUE(h->IsRoutineRunning("b"));
    world.runFor(1.5);
    EXPECT_EQ(log, (Log{"b"}));
}

TEST_F(Routines, RestartingByNameStartsTheWaitAgain) {
    auto* h = host();
    h->StartRoutine("w", h->afterSeconds(1, "done"));
    world.runFor(0.5);
    h->StopRoutine("w");
    // The stopped wait would have ended at 1.0 s. The new one began at 0.5 s and ends at 1.5 s,
    // between the checks at 1.2 s and 1.6 s.
    h->StartRoutine("w", h->afterSeconds(1, "done"));
    world.runFor(0.7);  // 1.2 s after the first start
    EXPECT_TRUE(log.empty());
    world.runFor(0.4);
    EXPECT_EQ(log, (Log{"done"}));
}

TEST_F(Routines, RepeatingRoutineRestartsAFreshCopyOfItselfByName) {
    for (bool stopFirst : {false, true}) {
        ticks = 0;
        auto* h = host(stopFirst ? "stops-first" : "plain");
        h->StartRoutine("tick", h->tick(stopFirst));
        // The copies tick at about 1, 2 and 3 seconds, and the fourth is half way through its wait
        // when the name is stopped.
        world.runFor(3.5);
        EXPECT_EQ(ticks, 3) << "stop first: " << stopFirst;
        EXPECT_TRUE(h->IsRoutineRunning("tick"));
        h->StopRoutine("tick");
        world.runFor(3);
        EXPECT_EQ(ticks, 3) << "stop first: " << stopFirst;
        EXPECT_FALSE(h->IsRoutineRunning("tick"));
    }
}

TEST_F(Routines, RoutineThatStopsItselfEndsAtItsNextWait) {
    auto* h = host();
    h->StartRoutine("self", h->stopsItself());
    EXPECT_EQ(log, (Log{"a"}));
    // The name counts as stopped at once, although the body has yet to reach a later frame.
    EXPECT_FALSE(h->IsRoutineRunning("self"));
    world.step(3);
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(Routines, RoutinesEndWhenTheirObjectGoesAway) {
    struct Case {
        const char* what;
        std::function<void(RoutineHost&, SceneObject& parent)> act;
        bool reactivate;  // the object can come back: its routine must stay ended
    };
    const Case cases[] = {
        {"object deactivated", [](RoutineHost& h, SceneObject&) { h.gameObject().SetActive(false); }, true},
        {"parent deactivated", [](RoutineHost&, SceneObject& p) { p.SetActive(false); }, true},
        {"disabled behaviour, object deactivated",
         [](RoutineHost& h, SceneObject&) {
             // Disabled first, so the behaviour is already off when its object is deactivated; its
             // routine must end all the same.
             h.setEnabled(false);
             h.gameObject().SetActive(false);
         },
         true},
        {"object destroyed", [](RoutineHost& h, SceneObject&) { Destroy(&h.gameObject()); }, false},
        {"parent destroyed", [](RoutineHost&, SceneObject& p) { Destroy(&p); }, false},
        {"behaviour destroyed", [](RoutineHost& h, SceneObject&) { Destroy(&h); }, false},
    };
    for (const Case& c : cases) {
        test::TestWorld w;
        int count = 0;
        SceneObject* parent = w.create("parent");
        auto* h = w.add<RoutineHost>("host", parent);
        h->ticks = &count;
        h->StartRoutine("loop", h->everyFrame());
        w.step(2);
        c.act(*h, *parent);
        w.step();  // destruction happens at the end of this frame
        // Read after a full step, not right after act(), because a destroyed object may still tick
        // in the frame that destroys it. The counter is a local, so it can be read once the host
        // is gone.
        const int after = count;
        w.step(3);
        EXPECT_EQ(count, after) << c.what;
        // h is used again only in the cases where the host still exists; after the destroying
        // cases it points to an object that is gone.
        if (c.reactivate) {
            // The cases switch off either the parent or the object itself, so both are switched on
            // again.
            parent->SetActive(true);
            h->gameObject().SetActive(true);
            w.step(3);
            EXPECT_EQ(count, after) << c.what;
            EXPECT_FALSE(h->IsRoutineRunning("loop")) << c.what;
        }
    }
}

TEST_F(Routines, RoutineThatThrowsIsLoggedAndEndedWhileOthersGoOn) {
    // 0 throws inside StartRoutine, 2 throws in the second step; both must be caught and reported
    // in the same way.
    for (int frames : {0, 2}) {
        test::TestWorld w;
        int count = 0;
        auto* h = w.add<RoutineHost>("host");
        h->ticks = &count;
        h->StartRoutine("loop", h->everyFrame());
        h->StartRoutine("bad", h->throwsAfter(frames));
        w.step(5);
        EXPECT_FALSE(h->IsRoutineRunning("bad"));
        EXPECT_TRUE(h->IsRoutineRunning("loop"));
        // One tick at the start plus one for each of the five steps: the failing neighbour cost
        // the loop no frame.
        EXPECT_EQ(count, 6);
        ASSERT_EQ(w.errors.size(), 1u) << frames;
        EXPECT_NE(w.errors[0].find("host/RoutineHost"), std::string::npos) << w.errors[0];
        EXPECT_NE(w.errors[0].find("bad"), std::string::npos) << w.errors[0];
        EXPECT_NE(w.errors[0].find("boom"), std::string::npos) << w.errors[0];
    }
}

TEST_F(Routines, WaitUntilWhoseConditionThrowsEndsTheRoutine) {
    auto* h = host();
    int checks = 0;
    h->StartRoutine("u", h->waitUntil(
                             [&]() -> bool {
                                 if (++checks > 1) throw std::runtime_error("no such station");
                                 return false;
                             },
                             "never"));
    world.step(5);
    EXPECT_FALSE(h->IsRoutineRunning("u"));
    // The first check happens at the start and returns false, the second throws in the next frame.
    // The other four steps add no check, so the condition is dropped with its routine.
    EXPECT_EQ(checks, 2);
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("no such station"), std::string::npos) << world.errors[0];
}

TEST_F(Routines, StartingOnAnInactiveObjectDoesNothing) {
    auto* h = host();
    h->gameObject().SetActive(false);
    // The coroutine object is created, but its body does not begin, so even "r:begin" is missing
    // from the log.
    h->StartRoutine("r", h->aroundAFrame("r"));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(h->IsRoutineRunning("r"));
    EXPECT_EQ(world.warnings.size(), 1u);
    // The refused start is not queued: activating the object later does not bring the routine to
    // life.
    h->gameObject().SetActive(true);
    world.step(3);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tsim
