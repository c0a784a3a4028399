/*
 * Checks when destroyed objects and behaviours go away and what their callbacks may still do.
 * Destroy only makes a request; the removal comes at the end of a frame, so tests call it, step
 * the world and then look. Ref handles read as null once their target is gone, which lets a test
 * ask about something that no longer exists, where a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "support/TestWorld.h"
#include "support/TraceBehaviour.h"

namespace tsim {
namespace {

using test::TraceBehaviour;
using Trace = std::vector<std::string>;

class ObjectLifetime : public ::testing::Test {
protected:
    test::TestWorld world;
};

TEST_F(ObjectLifetime, DestroyHappensAtTheEndOfTheFrameAndRefsReadNull) {
    auto* t = world.add<TraceBehaviour>("a");
    Ref<TraceBehaviour> ref(t);
    Ref<SceneObject> obj(&t->gameObject());
    world.step();
    Destroy(&t->gameObject());
    EXPECT_TRUE(ref);  // still there until the frame ends
    // Until the frame ends the object can also still be found by name.
    EXPECT_EQ(SceneObject::Find("a"), &t->gameObject());
    world.step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(obj);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(SceneObject::Find("a"), nullptr);
    EXPECT_EQ(world.trace.back(), "a.OnDestroy");
}

// The delay of 1.0 s counts game time: 0.9 s pass, five seconds at scale 0 add nothing, and the
// last 0.2 s bring the sum to 1.1 s.
TEST_F(ObjectLifetime, DelayedDestroyWaitsInGameTime) {
    Ref<SceneObject> ref(world.create("a"));
    Destroy(ref.get(), 1.0);
    world.runFor(0.9);
    EXPECT_TRUE(ref);
    Time::setTimeScale(0);
    world.runFor(5);
    EXPECT_TRUE(ref);
    Time::setTimeScale(1);
    world.runFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectLifetime, DestroyingAParentDestroysItsWholeTreeDisablingFirst) {
    SceneObject* p = &world.add<TraceBehaviour>("p")->gameObject();
    auto* c = world.add<TraceBehaviour>("c", p);
    world.add<TraceBehaviour>("g", &c->gameObject());
    SceneObject* sibling = world.create("sibling");
    Ref<TraceBehaviour> child(c);
    world.step();
    world.trace.clear();

    Destroy(p);
    world.step();
    // The frame first runs Update and LateUpdate for the three behaviours, so only the last six
    // entries are about destruction.
    const Trace tail(world.trace.end() - 6, world.trace.end());
    // The whole tree is disabled before the first OnDestroy, so no OnDestroy finds a relative
    // still enabled.
    EXPECT_EQ(tail, (Trace{"p.OnDisable", "c.OnDisable", "g.OnDisable", "p.OnDestroy", "c.OnDestroy", "g.OnDestroy"}));
    EXPECT_FALSE(child);
    EXPECT_EQ(SceneObject::Find("g"), nullptr);
    EXPECT_EQ(SceneObject::Find("sibling"), sibling);
    EXPECT_EQ(world.engine.objects().size(), 1u);
}

TEST_F(ObjectLifetime, DestroyingSomeChildrenKeepsTheOthersInOrder) {
    SceneObject* p = world.create("p");
    std::vector<SceneObject*> kids;
    for (int i = 0; i < 6; ++i) kids.push_back(world.create("c" + std::to_string(i), p));
    // Takes out a single child and two neighbours, the case in which removal during a walk through
    // the list could skip one.
    for (int i : {1, 3, 4}) Destroy(kids[i]);
    world.step();
    std::vector<std::string> left;
    for (SceneObject* c : p->children()) left.push_back(c->name());
    EXPECT_EQ(left, (std::vector<std::string>{"c0", "c2", "c5"}));
    EXPECT_EQ(p->findChild("c3"), nullptr);
}

// Destroys another object, or creates one under itself, when it is destroyed.
class Dying : public Behaviour {
    TSIM_TYPE(Dying, Behaviour)
public:
    static void describe(TypeInfo&) {}
    Ref<SceneObject> alsoDestroy;
    int createUnderSelf = 0;
    // Runs while the engine is already destroying objects, so both actions change the world in the
    // middle of that work.
    void OnDestroy() override {
        if (alsoDestroy) Destroy(alsoDestroy.get());
        for (int i = 0; i < createUnderSelf; ++i) gameObject().engine().createObject("orphan", &gameObject());
    }
};
TSIM_REGISTER(Dying);

TEST_F(ObjectLifetime, OnDestroyCanDestroyAnotherObjectInTheSameFrame) {
    auto* d = world.add<Dying>("a");
    Ref<SceneObject> b(world.create("b"));
    d->alsoDestroy = b;
    Destroy(&d->gameObject());
    // One step has to be enough: the request for b arrives during the destruction and is still
    // carried out in the same frame.
    world.step();
    EXPECT_FALSE(b);
    EXPECT_TRUE(world.engine.objects().empty());
}

TEST_F(ObjectLifetime, ObjectsCreatedUnderADyingObjectInItsOnDestroyAreKeptAsRoots) {
    auto* d = world.add<Dying>("a");
    d->createUnderSelf = 3;
    Destroy(&d->gameObject());
    // The second frame shows that the new objects outlast the parent they were created under.
    world.step(2);
    SceneObject* orphan = SceneObject::Find("orphan");
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->parent(), nullptr);
    EXPECT_TRUE(orphan->activeInHierarchy());
    EXPECT_EQ(world.objectsNamed("orphan"), 3);
}

// Counts its Updates into a counter that outlives it.
class UpdateCounter : public Behaviour {
    TSIM_TYPE(UpdateCounter, Behaviour)
public:
    static void describe(TypeInfo&) {}
    int* updates = nullptr;
    void Update() override { ++*updates; }
};
TSIM_REGISTER(UpdateCounter);

TEST_F(ObjectLifetime, DestroyingOneBehaviourLeavesTheRestOfItsObject) {
    auto* t = world.add<TraceBehaviour>("a");
    SceneObject& o = t->gameObject();
    int updates = 0;
    auto* c = o.AddComponent<UpdateCounter>();
    c->updates = &updates;
    Ref<UpdateCounter> ref(c);
    world.step();
    world.trace.clear();

    Destroy(c);
    world.step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<UpdateCounter>(), nullptr);
    // The first frame counts 1 and the frame of the Destroy call 2, since the behaviour still
    // updates until that frame ends; the two frames after it add nothing.
    EXPECT_EQ(updates, 2);
    world.step(2);
    EXPECT_EQ(updates, 2);
    // The trace was cleared after the first frame, so this counts the frame of the Destroy call
    // and the two after it.
    EXPECT_EQ(world.traced("a.Update"), 3);
    EXPECT_EQ(world.traced("a.OnDestroy"), 0);
}

TEST_F(ObjectLifetime, TheTransformCannotBeDestroyedOnItsOwn) {
    SceneObject* o = world.create("a");
    Destroy(&o->transform());
    world.step();
    // The request is refused with an error and the object stays as it was.
    EXPECT_EQ(world.errors.size(), 1u);
    EXPECT_EQ(SceneObject::Find("a"), o);
}

}  // namespace
}  // namespace tsim
