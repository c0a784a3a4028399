#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneError.h"
#include "platform/core/Transform.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

std::vector<std::string>* g_trace = nullptr;

class Tracer : public Behaviour {
    TSIM_TYPE(Tracer, Behaviour)
public:
    static void describe(TypeInfo& t) { t.method("Ping", &Tracer::Ping); }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void Ping() { note("Ping"); }
    void note(const std::string& what) {
        if (g_trace) g_trace->push_back(name() + "." + what);
    }
};
TSIM_REGISTER(Tracer);

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace = &trace; }
    void TearDown() override { g_trace = nullptr; }
    std::vector<std::string> trace;
    test::TestWorld world;
};

TEST_F(FrameLoopTest, StartComesBeforeTheFirstUpdateAndLateUpdateAfterIt) {
    world.add<Tracer>("a");
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(FrameLoopTest, BehavioursUpdateInLoadOrder) {
    world.add<Tracer>("first");
    world.add<Tracer>("second");
    trace.clear();
    world.step();
    trace.clear();
    world.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"first.Update", "second.Update", "first.LateUpdate", "second.LateUpdate"}));
}

TEST_F(FrameLoopTest, DeactivationDisablesAndReactivationEnablesWithoutASecondAwake) {
    auto* t = world.add<Tracer>("a");
    world.step();
    trace.clear();
    t->gameObject().SetActive(false);
    world.step();
    t->gameObject().SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(FrameLoopTest, InactiveParentHidesChildFromFindAndUpdates) {
    SceneObject* parent = world.create("parent");
    world.add<Tracer>("child", parent);
    world.step();
    EXPECT_NE(SceneObject::Find("child"), nullptr);
    parent->SetActive(false);
    trace.clear();
    world.step();
    EXPECT_EQ(SceneObject::Find("child"), nullptr);
    EXPECT_EQ(trace, std::vector<std::string>{});
}

TEST_F(FrameLoopTest, DestroyHappensAtEndOfFrameAndRefsReadNull) {
    auto* t = world.add<Tracer>("a");
    Ref<Tracer> ref(t);
    Ref<SceneObject> obj(&t->gameObject());
    world.step();
    Destroy(&t->gameObject());
    EXPECT_TRUE(ref);  // still there until the frame ends
    world.step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(obj);
    EXPECT_EQ(SceneObject::Find("a"), nullptr);
    EXPECT_EQ(trace.back(), "a.OnDestroy");
}

TEST_F(FrameLoopTest, DelayedDestroyWaitsInGameTime) {
    auto* t = world.add<Tracer>("a");
    Ref<Tracer> ref(t);
    Destroy(&t->gameObject(), 1.0);
    world.runFor(0.9);
    EXPECT_TRUE(ref);
    world.runFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(FrameLoopTest, TimeDeltaIsScaledAndLimited) {
    world.step(1, 1.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    Time::setTimeScale(0);
    const double before = Time::time();
    world.step(10);
    EXPECT_EQ(Time::time(), before);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(FrameLoopTest, InvokeCallsByNameAfterTheDelayAndCanBeCancelled) {
    auto* t = world.add<Tracer>("a");
    world.step();
    trace.clear();
    t->Invoke("Ping", 0.15);
    EXPECT_TRUE(t->IsInvoking("Ping"));
    world.runFor(0.1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.Ping"), 0);
    world.runFor(0.1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.Ping"), 1);
    EXPECT_FALSE(t->IsInvoking("Ping"));

    t->Invoke("Ping", 0.15);
    t->CancelInvoke("Ping");
    world.runFor(0.5);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.Ping"), 1);
}

TEST_F(FrameLoopTest, InvokeOfAnUnknownMethodIsReported) {
    auto* t = world.add<Tracer>("a");
    t->Invoke("NoSuchMethod", 0);
    EXPECT_FALSE(t->IsInvoking("NoSuchMethod"));
    ASSERT_EQ(world.errors.size(), 1u);
}

class Thrower : public Behaviour {
    TSIM_TYPE(Thrower, Behaviour)
public:
    static void describe(TypeInfo&) {}
    std::vector<int> values;
    int updates = 0;
    void Update() override {
        ++updates;
        at(values, 3, *this, "values");
    }
};
TSIM_REGISTER(Thrower);

TEST_F(FrameLoopTest, SceneErrorIsLoggedOnceAndOtherBehavioursCarryOn) {
    auto* bad = world.add<Thrower>("bad");
    world.add<Tracer>("good");
    world.step(3);
    EXPECT_EQ(bad->updates, 3);
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("bad/Thrower.values"), std::string::npos) << world.errors[0];
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "good.Update"), 3);
}

}  // namespace
}  // namespace tsim
