/*
 * Checks how scene objects are found by name, how switching and moving them wakes, enables and
 * disables their behaviours, and how components are looked up. Each test builds a small tree in
 * its own world, changes a switch, name or parent, and then reads the result or the recorded
 * callback trace. Whether an object counts as active depends on its own switch and on those above
 * it, and the callbacks follow from that combined state. Some behaviours here change their own
 * object from inside Awake, so an activation is altered while it is still under way.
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

class SceneObjects : public ::testing::Test {
protected:
    test::TestWorld world;
};

TEST_F(SceneObjects, FindReturnsTheFirstActiveLiveObjectInLoadOrder) {
    SceneObject* first = world.create("x");
    SceneObject* second = world.create("x");
    SceneObject* holder = world.create("holder");
    SceneObject* third = world.create("x", holder);
    // From here on the candidates fall away one by one: first and second by their own switches,
    // third by that of its holder, though its own stays on.
    first->SetActive(false);
    EXPECT_EQ(SceneObject::Find("x"), second);
    second->SetActive(false);
    EXPECT_EQ(SceneObject::Find("x"), third);
    holder->SetActive(false);
    EXPECT_EQ(SceneObject::Find("x"), nullptr);
    first->SetActive(true);
    // The order is that of creation. Switching an object off and on again does not send it to the
    // back.
    EXPECT_EQ(SceneObject::Find("x"), first);
    Destroy(first);
    world.step();
    // The destroyed object is gone after the step, and the other two are still inactive, second by
    // itself and third through holder.
    EXPECT_EQ(SceneObject::Find("x"), nullptr);
    EXPECT_EQ(SceneObject::Find("nobody"), nullptr);
}

TEST_F(SceneObjects, FindFollowsRenames) {
    SceneObject* a = world.create("old");
    SceneObject* b = world.create("new");
    // Object b had this name earlier, but a was created before it. A lookup by name must therefore
    // place a renamed object by load order, not by the time of renaming.
    a->setName("new");
    EXPECT_EQ(SceneObject::Find("old"), nullptr);
    EXPECT_EQ(SceneObject::Find("new"), a);  // a was loaded first
    b->SetActive(false);
    a->setName("other");
    // The name has one owner left, b, which is inactive; a must no longer be listed under it.
    EXPECT_EQ(SceneObject::Find("new"), nullptr);
    EXPECT_EQ(SceneObject::Find("other"), a);
}

TEST_F(SceneObjects, DisabledBehaviourAwakesWithItsObjectButIsNotEnabled) {
    SceneObject* parent = world.create("parent");
    // With the parent off, adding the behaviour wakes nothing, so it can be disabled before its
    // first Awake.
    parent->SetActive(false);
    auto* t = world.add<TraceBehaviour>("t", parent);
    t->setEnabled(false);
    EXPECT_TRUE(world.trace.empty());
    parent->SetActive(true);
    // Awake depends on the object being active, OnEnable on the behaviour being enabled too, so
    // only the first has happened.
    EXPECT_EQ(world.trace, (Trace{"t.Awake"}));
    world.step();
    // A frame passes without Start or Update, since both wait for the behaviour to be enabled.
    EXPECT_EQ(world.trace, (Trace{"t.Awake"}));
    t->setEnabled(true);
    world.step();
    // Awake does not come a second time; enabling picks up the sequence where it stopped.
    EXPECT_EQ(world.trace, (Trace{"t.Awake", "t.OnEnable", "t.Start", "t.Update", "t.LateUpdate"}));
}

// Adds several traced behaviours to its own object in Awake.
class Adder : public Behaviour {
    TSIM_TYPE(Adder, Behaviour)
public:
    static void describe(TypeInfo&) {}
    void Awake() override {
        // Runs while the object's activation is walking the same component list, so that list
        // grows during the walk.
        for (int i = 0; i < 8; ++i) gameObject().AddComponent<TraceBehaviour>();
    }
};
TSIM_REGISTER(Adder);

TEST_F(SceneObjects, BehavioursAddedDuringActivationWakeExactlyOnce) {
    SceneObject* o = world.create("o");
    // Switched off first so that both components below wake in one activation and not one by one
    // as they are added.
    o->SetActive(false);
    o->AddComponent<Adder>();
    o->AddComponent<TraceBehaviour>();  // after the adder: the component list grows under it
    o->SetActive(true);
    // Eight added by Adder plus the one added by hand. More would mean that a new behaviour was
    // woken both when it was added and by the walk.
    EXPECT_EQ(world.traced("o.Awake"), 9);
    EXPECT_EQ(world.traced("o.OnEnable"), 9);
    world.step();
    EXPECT_EQ(world.traced("o.Start"), 9);
}

// Switches its own object off in its first Awake.
class SelfSwitchOff : public Behaviour {
    TSIM_TYPE(SelfSwitchOff, Behaviour)
public:
    static void describe(TypeInfo&) {}
    // Called from within SetActive(true), so the outer call finds its object switched off again
    // when it resumes.
    void Awake() override { gameObject().SetActive(false); }
};
TSIM_REGISTER(SelfSwitchOff);

TEST_F(SceneObjects, ACallbackThatDeactivatesItsObjectEndsTheActivation) {
    SceneObject* o = world.create("o");
    o->SetActive(false);
    o->AddComponent<SelfSwitchOff>();
    o->AddComponent<TraceBehaviour>();
    o->SetActive(true);
    EXPECT_FALSE(o->activeSelf());
    // The traced behaviour comes after the one that switched the object off, so the walk has to
    // stop before reaching it: no Awake, and no OnEnable or OnDisable either.
    EXPECT_EQ(world.trace, Trace{});
    // SelfSwitchOff has had its Awake and does not get another, so this time the activation runs
    // through to the traced behaviour.
    o->SetActive(true);
    EXPECT_EQ(world.trace, (Trace{"o.Awake", "o.OnEnable"}));
    o->SetActive(false);
    EXPECT_EQ(world.trace, (Trace{"o.Awake", "o.OnEnable", "o.OnDisable"}));
}

TEST_F(SceneObjects, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    SceneObject* off = world.create("off");
    off->SetActive(false);
    auto* t = world.add<TraceBehaviour>("t");
    // Removes the callbacks from adding the behaviour to an active object, leaving only what the
    // moves cause.
    world.trace.clear();
    t->gameObject().setParent(off);
    EXPECT_FALSE(t->isActiveAndEnabled());
    t->gameObject().setParent(nullptr);
    // The object's own switch was not touched; the change of parent alone brings one disable and
    // one enable, with no second Awake.
    EXPECT_EQ(world.trace, (Trace{"t.OnDisable", "t.OnEnable"}));
}

// The answer is remembered between changes; every switch or move anywhere above must show.
TEST_F(SceneObjects, ActiveInHierarchyFollowsSwitchesAndMovesAbove) {
    SceneObject* top = world.create("top");
    SceneObject* middle = world.create("middle", top);
    SceneObject* leaf = world.create("leaf", middle);
    SceneObject* elsewhere = world.create("elsewhere");
    // Reading all three also fills their remembered answers, so the next change has something
    // stale to clear.
    auto chain = [&] {
        return std::vector<bool>{top->activeInHierarchy(), middle->activeInHierarchy(), leaf->activeInHierarchy()};
    };
    EXPECT_EQ(chain(), (std::vector<bool>{true, true, true}));
    top->SetActive(false);
    EXPECT_EQ(chain(), (std::vector<bool>{false, false, false}));
    // Leaf leaves an inactive chain for an active parent. Its own switch was on all along, so it
    // becomes active at once.
    leaf->setParent(elsewhere);
    EXPECT_TRUE(leaf->activeInHierarchy());
    elsewhere->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    // Moved back while top is still off, then top is switched on: the answer must follow both
    // changes, although leaf was not asked in between.
    leaf->setParent(middle);
    top->SetActive(true);
    EXPECT_EQ(chain(), (std::vector<bool>{true, true, true}));
    middle->SetActive(false);
    EXPECT_EQ(chain(), (std::vector<bool>{true, false, false}));
    SceneObject* copy = Instantiate(*middle, top);
    // The copy takes over the off switch of middle. Its child, copied from leaf, has its own
    // switch on and is inactive only through the copy.
    EXPECT_FALSE(copy->activeInHierarchy());
    EXPECT_FALSE(copy->children().front()->activeInHierarchy());
    copy->SetActive(true);
    EXPECT_TRUE(copy->children().front()->activeInHierarchy());
    Destroy(middle);
    world.step();
    // Middle and its leaf are gone; the child that remains is the copy.
    EXPECT_EQ(top->children().size(), 1u);
    EXPECT_TRUE(top->activeInHierarchy());
}

TEST_F(SceneObjects, GetComponentInChildrenSkipsInactiveObjectsUnlessAsked) {
    SceneObject* root = world.create("root");
    SceneObject* hidden = world.create("hidden", root);
    auto* deep = world.add<TraceBehaviour>("deep", hidden);
    hidden->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<TraceBehaviour>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<TraceBehaviour>(true), deep);
    // The plain lookup covers the object itself and not its children, where the behaviour sits.
    EXPECT_EQ(root->GetComponent("TraceBehaviour"), nullptr);
    // A base type's name matches too: the TraceBehaviour is returned for "Behaviour".
    EXPECT_EQ(deep->gameObject().GetComponent("Behaviour"), deep);
    // The name lookup returns a Component pointer, so the transform is cast to that type before
    // the two are compared.
    EXPECT_EQ(deep->gameObject().GetComponent("Transform"), static_cast<Component*>(&deep->transform()));
}

}  // namespace
}  // namespace tsim
