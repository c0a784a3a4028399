/*
 * Checks that Instantiate copies an object with its children, components and described fields, and
 * that references are treated by where they point. A reference to something inside the copied tree
 * is turned to the matching part of the copy, and one to something outside keeps its target. The
 * fixture builds a small wagon wired in both ways, and Linker carries the field kinds under test.
 * Further tests cover where the copy is placed, inactive and disabled originals, and a behaviour
 * type that was never declared.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/BoundCall.h"
#include "platform/core/Transform.h"
#include "support/SpaceAssertions.h"
#include "support/TestWorld.h"
#include "support/TraceBehaviour.h"

namespace tsim {
namespace {

using test::near;
using test::TraceBehaviour;

// Every kind of field Instantiate has to copy or remap.
class Linker : public Behaviour {
    TSIM_TYPE(Linker, Behaviour)
public:
    // This list decides what a copy receives: a field left out keeps the default value of a newly
    // made Linker.
    static void describe(TypeInfo& t) {
        t.field("speed", &Linker::speed);
        t.field("label", &Linker::label);
        t.field("weights", &Linker::weights);
        t.field("self", &Linker::self);
        t.field("wheel", &Linker::wheel);
        t.field("peer", &Linker::peer);
        t.field("wheelTransform", &Linker::wheelTransform);
        t.field("outside", &Linker::outside);
        t.field("parts", &Linker::parts);
        t.field("rows", &Linker::rows);
        t.field("onClick", &Linker::onClick);
    }
    int speed = 0;
    std::string label;
    std::vector<float> weights;
    Ref<SceneObject> self, wheel, outside;
    Ref<Linker> peer;
    Ref<Transform> wheelTransform;
    std::vector<Ref<SceneObject>> parts;
    // A list of lists, so remapping has to reach references two levels down.
    std::vector<std::vector<Ref<SceneObject>>> rows;
    std::vector<BoundCall> onClick;

    int notListed = 0;         // not in describe(): not copied
    int speedAtAwake = -1;     // what Awake saw
    // Keeps the speed found at this moment, which tells whether the fields were filled in before
    // or after Awake.
    void Awake() override { speedAtAwake = speed; }
};
TSIM_REGISTER(Linker);

// The raw pointers below refer to objects held by the world, and SetUp wires them before each
// test. Tests copy the wagon and compare the copy with these originals.
class Instantiating : public ::testing::Test {
protected:
    // A "Wagon" with a "Wheel" child and an inactive "Lamp" child, wired to each other and to
    // an outside "Station".
    void SetUp() override {
        station = world.create("Station");
        wagon = world.create("Wagon");
        wheel = world.create("Wheel", wagon);
        lamp = world.create("Lamp", wagon);
        lamp->SetActive(false);
        wagon->transform().setLocalPosition({5, 0, 0});
        wheel->transform().setLocalPosition({0, -1, 2});

        // Awake runs inside AddComponent, before speed is set below, so the originals have
        // speedAtAwake 0. A 7 or 3 in a copy can therefore come only from copied values.
        wagonLinker = wagon->AddComponent<Linker>();
        wheelLinker = wheel->AddComponent<Linker>();
        wagonLinker->speed = 7;
        wagonLinker->notListed = 99;
        wagonLinker->label = "coach";
        wagonLinker->weights = {1.5f, 2.5f};
        wagonLinker->self = wagon;
        wagonLinker->wheel = wheel;
        wagonLinker->peer = wheelLinker;
        wagonLinker->wheelTransform = &wheel->transform();
        wagonLinker->outside = station;
        // Inside and outside targets share one list, so each element has to be judged by itself.
        wagonLinker->parts = {wheel, station, lamp};
        wagonLinker->rows = {{wheel}, {station, lamp}};
        // No test makes these calls; they serve to show that the target inside a BoundCall is
        // remapped like a plain reference.
        wagonLinker->onClick = {BoundCall{wheel, "Linker", "Go", {}, false}, BoundCall{station, "X", "Y", {}, false}};
        wheelLinker->speed = 3;
        // Closes a circle between the two linkers. Whichever is copied first refers to one whose
        // copy comes later, so remapping cannot rely on the order of copying.
        wheelLinker->peer = wagonLinker;
    }

    test::TestWorld world;
    SceneObject *station, *wagon, *wheel, *lamp;
    Linker *wagonLinker, *wheelLinker;
};

TEST_F(Instantiating, CopiesTheTreeAndItsFieldsAndRemapsReferencesInsideIt) {
    SceneObject* copy = Instantiate(*wagon);
    ASSERT_NE(copy, wagon);
    EXPECT_EQ(copy->name(), "Wagon");
    ASSERT_EQ(copy->children().size(), 2u);
    SceneObject* copyWheel = copy->findChild("Wheel");
    SceneObject* copyLamp = copy->findChild("Lamp");
    // Everything below dereferences these pointers, so a missing child ends the test here.
    ASSERT_TRUE(copyWheel && copyLamp);
    EXPECT_FALSE(copyLamp->activeSelf());
    EXPECT_TRUE(near(copyWheel->transform().localPosition(), {0, -1, 2}));

    auto* l = copy->GetComponent<Linker>();
    auto* wl = copyWheel->GetComponent<Linker>();
    ASSERT_TRUE(l && wl);
    EXPECT_EQ(l->speed, 7);
    EXPECT_EQ(l->label, "coach");
    EXPECT_EQ(l->weights, (std::vector<float>{1.5f, 2.5f}));
    // The original holds 99, but the field is not described, so the copy shows the default 0.
    EXPECT_EQ(l->notListed, 0);
    // Inside the tree: the copy's own parts.
    EXPECT_EQ(l->self.get(), copy);
    EXPECT_EQ(l->wheel.get(), copyWheel);
    EXPECT_EQ(l->peer.get(), wl);
    EXPECT_EQ(l->wheelTransform.get(), &copyWheel->transform());
    EXPECT_EQ(wl->peer.get(), l);
    ASSERT_EQ(l->parts.size(), 3u);
    EXPECT_EQ(l->parts[0].get(), copyWheel);
    EXPECT_EQ(l->parts[2].get(), copyLamp);
    ASSERT_EQ(l->rows.size(), 2u);
    EXPECT_EQ(l->rows[0][0].get(), copyWheel);
    EXPECT_EQ(l->rows[1][1].get(), copyLamp);
    ASSERT_EQ(l->onClick.size(), 2u);
    EXPECT_EQ(l->onClick[0].target.get(), copyWheel);
    EXPECT_EQ(l->onClick[0].method, "Go");
    // Outside the tree: kept.
    EXPECT_EQ(l->outside.get(), station);
    EXPECT_EQ(l->parts[1].get(), station);
    EXPECT_EQ(l->rows[1][0].get(), station);
    EXPECT_EQ(l->onClick[1].target.get(), station);
    // Awake ran on the copied values.
    EXPECT_EQ(l->speedAtAwake, 7);
    EXPECT_EQ(wl->speedAtAwake, 3);
    // The original is untouched.
    EXPECT_EQ(wagonLinker->self.get(), wagon);
    EXPECT_EQ(wagonLinker->peer.get(), wheelLinker);
}

// The template sits under a moved and turned holder while the copy has no parent, so copying the
// local values alone would put it at (5,0,0) and not at (100,0,-5).
TEST_F(Instantiating, WithoutAParentTheCopyTakesTheOriginalsWorldPose) {
    SceneObject* holder = world.create("Templates");
    holder->transform().setLocalPosition({100, 0, 0});
    holder->transform().setLocalEulerAngles({0, 90, 0});
    wagon->setParent(holder, false);  // the template now sits at (100,0,-5) facing +X
    SceneObject* copy = Instantiate(*wagon);
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_TRUE(near(copy->transform().position(), wagon->transform().position()));
    EXPECT_TRUE(near(copy->transform().forward(), wagon->transform().forward()));
    // The wheel's offset (0,-1,2) turns with the wagon into (2,-1,0), which puts both wheels at
    // (102,-1,-5).
    EXPECT_TRUE(near(copy->findChild("Wheel")->transform().position(), wheel->transform().position()));
}

TEST_F(Instantiating, WithAParentTheCopyKeepsItsLocalValues) {
    SceneObject* rack = world.create("Rack");
    rack->transform().setLocalPosition({0, 10, 0});
    SceneObject* copy = Instantiate(*wagon, rack);
    EXPECT_EQ(copy->parent(), rack);
    // Here the local values win over the world pose: (5,0,0) under a rack at (0,10,0) ends up at
    // (5,10,0), above the original.
    EXPECT_TRUE(near(copy->transform().localPosition(), {5, 0, 0}));
    EXPECT_TRUE(near(copy->transform().position(), {5, 10, 0}));
}

TEST_F(Instantiating, PositionAndRotationPlaceTheCopyInWorldSpace) {
    SceneObject* rack = world.create("Rack");
    rack->transform().setLocalPosition({0, 10, 0});
    // The rack is both raised and turned, so a pose wrongly taken as local to it would fail the
    // position and the direction checks.
    rack->transform().setLocalEulerAngles({0, 45, 0});
    const Quat facingX = math::fromEuler({0, 90, 0});
    SceneObject* copy = Instantiate(*wagon, Vec3(1, 2, 3), facingX, rack);
    EXPECT_EQ(copy->parent(), rack);
    EXPECT_TRUE(near(copy->transform().position(), {1, 2, 3}));
    EXPECT_TRUE(near(copy->transform().forward(), {1, 0, 0}));
    // The child keeps its offset, turned with the copy: local (0,-1,2) → world (1,2,3) + (2,-1,0).
    EXPECT_TRUE(near(copy->findChild("Wheel")->transform().position(), {3, 1, 3}));
    // This overload too must fill in the fields before Awake runs.
    EXPECT_EQ(copy->GetComponent<Linker>()->speedAtAwake, 7);
}

TEST_F(Instantiating, AnInactiveTemplateGivesAnInactiveCopyThatWakesWhenActivated) {
    SceneObject* tpl = world.create("Row");
    tpl->AddComponent<TraceBehaviour>();
    tpl->SetActive(false);
    // Removes the template's own callbacks, so whatever appears from here on belongs to the copy.
    world.trace.clear();
    SceneObject* copy = Instantiate(*tpl);
    EXPECT_FALSE(copy->activeSelf());
    // Awake is held back as long as the copy is inactive, and runs with OnEnable on its first
    // activation.
    EXPECT_TRUE(world.trace.empty());
    EXPECT_EQ(SceneObject::Find("Row"), nullptr);
    copy->SetActive(true);
    EXPECT_EQ(world.trace, (std::vector<std::string>{"Row.Awake", "Row.OnEnable"}));
    // Both objects are called "Row", but Find passes over the inactive template and returns the
    // copy.
    EXPECT_EQ(SceneObject::Find("Row"), copy);
}

TEST_F(Instantiating, DisabledBehavioursStayDisabledInTheCopy) {
    auto* t = wagon->AddComponent<TraceBehaviour>();
    t->setEnabled(false);
    world.trace.clear();
    SceneObject* copy = Instantiate(*wagon);
    EXPECT_FALSE(copy->GetComponent<TraceBehaviour>()->enabled());
    // A disabled behaviour on an active object still gets Awake; only OnEnable is left out.
    EXPECT_EQ(world.trace, (std::vector<std::string>{"Wagon.Awake"}));
}

// Derives from a registered type but forgot to declare its own: a copy would lose its class.
class Unregistered : public TraceBehaviour {};

// The class answers with the type information of TraceBehaviour, so the copier cannot make the
// real class from it. The error has to name the object, which is how an author would find it.
TEST_F(Instantiating, ACopyOfAnUndeclaredTypeIsReported) {
    SceneObject* tpl = world.create("Odd");
    tpl->AddComponent<Unregistered>();
    Instantiate(*tpl);
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("Odd"), std::string::npos) << world.errors[0];
}

}  // namespace
}  // namespace tsim
