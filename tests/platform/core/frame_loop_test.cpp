/*
 * Pins down the order of work within one frame by comparing exact traces. TraceBehaviour objects
 * write their callbacks into the world's trace; a test sets up objects, usually clears the trace,
 * advances the world with step() and compares what was written. Small behaviours defined here
 * create objects, flip switches or count calls from inside a callback, where the order matters
 * most. The remaining tests cover the clock, the hooks of the engine, and pause and quit.
 * Callbacks caused by a direct call, such as OnEnable, show up in the trace before the next step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "support/TestWorld.h"
#include "support/TraceBehaviour.h"

namespace tsim {
namespace {

using test::TraceBehaviour;
using Trace = std::vector<std::string>;

// gtest builds a new fixture for each test, so every test starts with a world and trace of its
// own.
class FrameLoop : public ::testing::Test {
protected:
    test::TestWorld world;
};

TEST_F(FrameLoop, StartComesBeforeTheFirstUpdateAndLateUpdateAfterIt) {
    world.add<TraceBehaviour>("a");
    // Awake and OnEnable run while the component is being added, before any frame; Start waits for
    // the first step.
    EXPECT_EQ(world.trace, (Trace{"a.Awake", "a.OnEnable"}));
    world.step();
    EXPECT_EQ(world.trace, (Trace{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    world.step();
    EXPECT_EQ(world.traced("a.Start"), 1);
}

TEST_F(FrameLoop, BehavioursUpdateInLoadOrder) {
    world.add<TraceBehaviour>("first");
    world.add<TraceBehaviour>("second");
    world.step();
    // The first frame also holds the Start calls, so it is dropped and only a settled frame is
    // compared.
    world.trace.clear();
    world.step();
    EXPECT_EQ(world.trace, (Trace{"first.Update", "second.Update", "first.LateUpdate", "second.LateUpdate"}));
}

// Everything one frame does, seen from the outside, in the order the loop promises.
Routine noteNextFrame(TraceBehaviour* b) {
    // Started between two steps, the routine resumes in the very next one, after the Updates and
    // the due Invoke, and before LateUpdate.
    co_await NextFrame();
    b->note("routine");
}

// Everything is requested before a single step, so the trace shows where the loop puts each
// request: scene load, Input hook, Start, Update, Invoke, routines, LateUpdate, EndOfFrame hook,
// and destruction last.
TEST_F(FrameLoop, OneFrameRunsItsStepsInTheFixedOrder) {
    world.engine.scenes().registerScene("Next", [](Engine& e) { e.createObject("loaded")->AddComponent<TraceBehaviour>(); });
    auto* keeper = world.add<TraceBehaviour>("keeper");
    // Keeps the object through the scene load below; the trace needs it alive for the whole frame.
    DontDestroyOnLoad(&keeper->gameObject());
    world.engine.addHook(FramePhase::Input, [&] { world.trace.push_back("Input"); });
    world.engine.addHook(FramePhase::EndOfFrame, [&] { world.trace.push_back("EndOfFrame"); });
    world.step();

    world.trace.clear();
    SceneLoader::LoadScene("Next");
    keeper->Invoke("Ping", 0);
    keeper->StartRoutine("r", noteNextFrame(keeper));
    // Destroy only marks the object here, so keeper still gets its Update, Ping, routine and
    // LateUpdate before OnDisable and OnDestroy.
    Destroy(&keeper->gameObject());
    world.step();
    EXPECT_EQ(world.trace, (Trace{"loaded.Awake", "loaded.OnEnable", "Input", "loaded.Start", "keeper.Update",
                                  "loaded.Update", "keeper.Ping", "keeper.routine", "keeper.LateUpdate",
                                  "loaded.LateUpdate", "EndOfFrame", "keeper.OnDisable", "keeper.OnDestroy"}));
}

// Records how many fixed physics steps had run when its Update came.
class StepWatcher : public Behaviour {
    TSIM_TYPE(StepWatcher, Behaviour)
public:
    static void describe(TypeInfo&) {}
    // One entry for each Update, so the last entry belongs to the latest frame.
    std::vector<unsigned long long> seen;
    void Update() override { seen.push_back(Time::fixedStepCount()); }
};
TSIM_REGISTER(StepWatcher);

TEST_F(FrameLoop, PhysicsStepsAtTheFixedStepBeforeUpdate) {
    auto* w = world.add<StepWatcher>("w");
    world.step(3);  // game time 1/60, 2/60, 3/60: 0, 1 and 2 whole steps of 0.02 s
    EXPECT_EQ(w->seen, (std::vector<unsigned long long>{0, 1, 2}));

    world.step(1, 1.0);  // limited to 1/3 s: 3/60 + 1/3 = 0.3833 s holds 19 steps
    EXPECT_EQ(w->seen.back(), 19u);

    // With the scale at 0 game time stands still, so ten more frames add no physics step to the
    // 19.
    Time::setTimeScale(0);
    world.step(10);
    EXPECT_EQ(w->seen.back(), 19u);
}

// Creates one traced object in its first Update.
class Spawner : public Behaviour {
    TSIM_TYPE(Spawner, Behaviour)
public:
    static void describe(TypeInfo&) {}
    // Without this flag every later Update would spawn another object and the exact traces below
    // would not match.
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        gameObject().engine().createObject("spawned")->AddComponent<TraceBehaviour>();
    }
};
TSIM_REGISTER(Spawner);

// By the time an Update creates the object, the Start pass of that frame is over. Awake and
// OnEnable still run at once, but Start, Update and LateUpdate come one frame later.
TEST_F(FrameLoop, BehaviourCreatedDuringUpdateStartsInTheNextFrame) {
    world.add<Spawner>("spawner");
    world.step();
    EXPECT_EQ(world.trace, (Trace{"spawned.Awake", "spawned.OnEnable"}));
    world.step();
    EXPECT_EQ(world.trace,
              (Trace{"spawned.Awake", "spawned.OnEnable", "spawned.Start", "spawned.Update", "spawned.LateUpdate"}));
}

// Makes another behaviour in its Start.
class StartSpawner : public Behaviour {
    TSIM_TYPE(StartSpawner, Behaviour)
public:
    static void describe(TypeInfo&) {}
    void Start() override { gameObject().engine().createObject("spawned")->AddComponent<TraceBehaviour>(); }
};
TSIM_REGISTER(StartSpawner);

// Unlike an object made in Update, one made in a Start is picked up by the pass that is still
// running. The disabled "later" sits unstarted during that pass, which must neither start it nor
// lose it.
TEST_F(FrameLoop, ABehaviourMadeInAStartStartsInThatFramesStartPass) {
    world.add<StartSpawner>("spawner");
    auto* later = world.add<TraceBehaviour>("later");
    later->setEnabled(false);  // stays unstarted until switched on
    world.trace.clear();
    world.step();
    EXPECT_EQ(world.trace, (Trace{"spawned.Awake", "spawned.OnEnable", "spawned.Start", "spawned.Update", "spawned.LateUpdate"}));
    world.trace.clear();
    later->setEnabled(true);
    world.step();
    // OnEnable comes from the setEnabled call itself. Update then follows load order, so "later"
    // goes before "spawned" although it started a frame after it.
    EXPECT_EQ(world.trace, (Trace{"later.OnEnable", "later.Start", "later.Update", "spawned.Update", "later.LateUpdate",
                                  "spawned.LateUpdate"}));
}

TEST_F(FrameLoop, ABehaviourDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    auto* t = world.add<TraceBehaviour>("a");
    t->setEnabled(false);
    world.step(2);
    // Two frames pass without a Start, because a disabled behaviour keeps waiting for it.
    EXPECT_EQ(world.trace, (Trace{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    world.trace.clear();
    t->setEnabled(true);
    world.step();
    EXPECT_EQ(world.trace, (Trace{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(FrameLoop, DeactivationDisablesAndReactivationEnablesWithoutASecondAwake) {
    auto* t = world.add<TraceBehaviour>("a");
    world.step();
    world.trace.clear();
    t->gameObject().SetActive(false);
    world.step();
    t->gameObject().SetActive(true);
    // Both entries come from the SetActive calls. The frame between them adds no Update, and no
    // frame follows the reactivation.
    EXPECT_EQ(world.trace, (Trace{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(FrameLoop, InactiveParentHidesChildFromFindAndUpdates) {
    SceneObject* parent = world.create("parent");
    world.add<TraceBehaviour>("child", parent);
    world.step();
    EXPECT_NE(SceneObject::Find("child"), nullptr);
    parent->SetActive(false);
    // Cleared after the switch, so the child's OnDisable is not mistaken for something the frame
    // did.
    world.trace.clear();
    world.step();
    EXPECT_EQ(SceneObject::Find("child"), nullptr);
    EXPECT_EQ(world.trace, Trace{});
}

// Runs a test's change during its Update, before the behaviours after it in load order.
class Switcher : public Behaviour {
    TSIM_TYPE(Switcher, Behaviour)
public:
    static void describe(TypeInfo&) {}
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
        // Drops the change after one call, so that it is made in a single frame only.
        onUpdate = nullptr;
    }
};
TSIM_REGISTER(Switcher);

// Each switch alone, made by an earlier behaviour's Update, counts for the later ones at once.
TEST(FrameLoopSwitches, ASwitchMadeDuringUpdateCountsForTheRestOfThatFrame) {
    struct Case {
        const char* what;
        std::function<void(TraceBehaviour& on, TraceBehaviour& off, SceneObject& shownHolder, SceneObject& hiddenHolder)> change;
        Trace expected;
    };
    // The first entry of each expected trace is the callback caused by the switch itself, as it
    // runs inside the switcher's Update. The others follow load order: on, off, shown, hidden.
    const std::vector<Case> cases = {
        {"disable one", [](TraceBehaviour& on, TraceBehaviour&, SceneObject&, SceneObject&) { on.setEnabled(false); },
         {"on.OnDisable", "shown.Update", "shown.LateUpdate"}},
        {"enable one", [](TraceBehaviour&, TraceBehaviour& off, SceneObject&, SceneObject&) { off.setEnabled(true); },
         {"off.OnEnable", "on.Update", "off.Update", "shown.Update", "on.LateUpdate", "off.LateUpdate", "shown.LateUpdate"}},
        {"hide a parent", [](TraceBehaviour&, TraceBehaviour&, SceneObject& shown, SceneObject&) { shown.SetActive(false); },
         {"shown.OnDisable", "on.Update", "on.LateUpdate"}},
        {"show a parent", [](TraceBehaviour&, TraceBehaviour&, SceneObject&, SceneObject& hidden) { hidden.SetActive(true); },
         {"hidden.OnEnable", "on.Update", "shown.Update", "hidden.Update", "on.LateUpdate", "shown.LateUpdate",
          "hidden.LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A world for each case, because a switch made in one case would change the starting state
        // of the next.
        test::TestWorld world;
        // Added first so that its Update comes before all those it affects; added later, the
        // change would miss the behaviours ahead of it.
        auto* switcher = world.add<Switcher>("switcher");
        auto* on = world.add<TraceBehaviour>("on");
        auto* off = world.add<TraceBehaviour>("off");
        SceneObject* shownHolder = world.create("shownHolder");
        world.add<TraceBehaviour>("shown", shownHolder);
        SceneObject* hiddenHolder = world.create("hiddenHolder");
        world.add<TraceBehaviour>("hidden", hiddenHolder);
        world.step();  // every one has started
        off->setEnabled(false);
        hiddenHolder->SetActive(false);
        world.step();  // and the loop has seen which to call
        world.trace.clear();
        // Capturing by reference works because the function runs and is dropped within the step
        // below, while these locals still exist.
        switcher->onUpdate = [&] { c.change(*on, *off, *shownHolder, *hiddenHolder); };
        world.step();
        EXPECT_EQ(world.trace, c.expected);
    }
}

// The loop leaves out behaviours whose class keeps the empty hooks; these must still be called.
class Quiet : public Behaviour {
    TSIM_TYPE(Quiet, Behaviour)
public:
    static void describe(TypeInfo&) {}
    int* updates = nullptr;
};
TSIM_REGISTER(Quiet);

class UndeclaredLoud : public Quiet {  // no TSIM_TYPE of its own: it answers as a Quiet
public:
    void Update() override { ++*updates; }
    void LateUpdate() override { ++*updates; }
};

class LoudBase : public Behaviour {  // the hooks come from a class the registry does not know
public:
    int* updates = nullptr;
    void Update() override { ++*updates; }
    void LateUpdate() override { ++*updates; }
};
class DeclaredLoud : public LoudBase {
    // Names Behaviour as the base and leaves LoudBase out, so the type information gives no hint
    // that the hooks are overridden.
    TSIM_TYPE(DeclaredLoud, Behaviour)
public:
    static void describe(TypeInfo&) {}
};
TSIM_REGISTER(DeclaredLoud);

TEST_F(FrameLoop, UpdateAndLateUpdateReachEveryClassThatHasThem) {
    int quiet = 0, undeclared = 0, declared = 0;
    // The counters are set before the first step, because the overriding hooks write through the
    // pointer without a null check.
    world.create("quiet")->AddComponent<Quiet>()->updates = &quiet;
    world.create("undeclared")->AddComponent<UndeclaredLoud>()->updates = &undeclared;
    world.create("declared")->AddComponent<DeclaredLoud>()->updates = &declared;
    world.step(3);
    EXPECT_EQ(quiet, 0);
    // Three frames with one Update and one LateUpdate each make 6.
    EXPECT_EQ(undeclared, 6);
    EXPECT_EQ(declared, 6);
}

TEST_F(FrameLoop, TimeDeltaIsScaledAndLimited) {
    world.step(1, 1.0);
    // A frame of 1 s is cut to 1/3 s of game time, while the unscaled delta keeps the full second.
    // The later frame of 0.1 s is below the limit and is only scaled, to 0.05 s.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    Time::setTimeScale(0.5f);
    world.step(1, 0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    Time::setTimeScale(0);
    const double before = Time::time();
    world.step(10);
    EXPECT_EQ(Time::time(), before);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(FrameLoop, BadFrameTimesAndScalesLeaveTheClockUsable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    world.step(1);
    // The clock is a running sum, so a single NaN or infinity let into it would stay there for
    // good.
    for (double dt : {nan, inf, -1.0}) {
        world.step(1, dt);
        EXPECT_TRUE(std::isfinite(Time::time())) << dt;
        EXPECT_TRUE(std::isfinite(Time::unscaledTime())) << dt;
        // A comparison with NaN is false, so this also fails for a NaN delta and not just for a
        // negative one.
        EXPECT_GE(Time::deltaTime(), 0.0f) << dt;
    }
    Time::setTimeScale(std::numeric_limits<float>::quiet_NaN());
    world.step(1);
    EXPECT_TRUE(std::isfinite(Time::time()));
    EXPECT_FALSE(world.errors.empty());
}

TEST_F(FrameLoop, HookThatRemovesItselfDoesNotSkipTheNextOne) {
    int first = 0, second = 0;
    int firstId = 0;
    // The hook needs its own id, which is known only once addHook has returned, so firstId is
    // captured by reference and read when the hook runs.
    firstId = world.engine.addHook(FramePhase::EndOfFrame, [&] {
        ++first;
        world.engine.removeHook(firstId);
    });
    world.engine.addHook(FramePhase::EndOfFrame, [&] { ++second; });
    world.step(3);
    EXPECT_EQ(first, 1);
    // Removing the first hook while the hooks are being run must not move the second out of its
    // turn, even in that same frame.
    EXPECT_EQ(second, 3);
}

TEST_F(FrameLoop, PauseAndQuitReachOnlyActiveBehaviours) {
    world.add<TraceBehaviour>("on");
    world.add<TraceBehaviour>("off")->gameObject().SetActive(false);
    world.step();
    world.trace.clear();
    world.engine.applicationPause(true);
    world.engine.applicationPause(false);
    world.engine.applicationQuit();
    // These calls reach the behaviours directly, without a step in between.
    EXPECT_EQ(world.trace, (Trace{"on.Pause", "on.Resume", "on.Quit"}));
}

}  // namespace
}  // namespace tsim
