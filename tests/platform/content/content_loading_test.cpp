#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/content/Content.h"
#include "platform/content/FailureScreen.h"
#include "platform/ui/Text.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/content/ContentTestSupport.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

using contenttest::Built;
using contenttest::ContentGauge;
using contenttest::ContentLinker;
using contenttest::ContentPanel;
using contenttest::ContentReceiver;
using contenttest::TempContent;
using contenttest::Weather;

// The tolerance is absolute, which suits the values compared here: colour channels such as 128 /
// 255 and a quaternion length of 1.
bool near(float a, float b) { return std::fabs(a - b) < 1e-5f; }
// A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1 for
// equal turns. Taking its absolute value accepts both signs. Both arguments must have unit length
// for this to hold.
bool near(const Quat& a, const Quat& b) { return std::fabs(std::fabs(glm::dot(a, b)) - 1.0f) < 1e-5f; }

// ---- field values -------------------------------------------------------------------------

struct FieldCase {
    const char* field;
    // Raw JSON text, pasted into the scene as it stands. A string value therefore carries its own
    // quotes, and "[]" is an empty array rather than a string.
    const char* json;
    // Takes a const gauge, so the generic lambdas in the table deduce auto& as a const reference
    // and can only read.
    std::function<bool(const ContentGauge&)> holds;
};

class FieldKindTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldKindTest, ValueIsSetFromJson) {
    const FieldCase& c = GetParam();
    test::TestWorld world;
    // The field name and value are spliced between raw string pieces. For count and -7 the middle
    // reads "fields": { "count": -7 }, followed by the closing brackets of the component, the
    // object and the scene.
    const std::string text = std::string(R"({ "objects": [ { "id": "g", "name": "G", "components": [)") +
                             R"( { "type": "ContentGauge", "fields": { ")" + c.field + "\": " + c.json + " } } ] } ] }";
    Built built = contenttest::buildText(world.engine, text);
    // Checked before the value: a field that ends up right but was reported as a problem still
    // fails the case.
    ASSERT_TRUE(built.report.ok()) << built.report.text();
    // The lookup uses the object's name "G", not its id "g".
    auto* gauge = built.component<ContentGauge>("G");
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(c.holds(*gauge)) << c.field << " = " << c.json;
}

// One field can appear with several notations. A tint of three numbers gets alpha 1, and in hex 80
// is 128, so "#FF8000" has green 128 / 255. A turn of three numbers is Euler angles in degrees,
// while four are a quaternion in x, y, z, w order: 0.7071068 in z and w is 90 degrees about Z. The
// values [0, 0, 2, 2] have length 2.83 and must come out with length 1. An integer is accepted for
// a float field, and 2147483647 is the largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Content, FieldKindTest,
    ::testing::Values(
        FieldCase{"on", "true", [](auto& g) { return g.on; }},
        FieldCase{"count", "-7", [](auto& g) { return g.count == -7; }},
        FieldCase{"count", "2147483647", [](auto& g) { return g.count == 2147483647; }},
        FieldCase{"speed", "2.5", [](auto& g) { return g.speed == 2.5f; }},
        FieldCase{"speed", "3", [](auto& g) { return g.speed == 3.0f; }},
        FieldCase{"label", R"("Z\u00fcrich \"HB\"")", [](auto& g) { return g.label == "Z\xC3\xBCrich \"HB\""; }},
        FieldCase{"tint", "[0.5, 0.25, 1, 0.5]", [](auto& g) { return g.tint == Color{0.5f, 0.25f, 1, 0.5f}; }},
        FieldCase{"tint", "[1, 0, 0]", [](auto& g) { return g.tint == Color{1, 0, 0, 1}; }},
        FieldCase{"tint", R"("#FF8000")",
                  [](auto& g) { return g.tint.r == 1 && near(g.tint.g, 128 / 255.0f) && g.tint.b == 0 && g.tint.a == 1; }},
        FieldCase{"tint", R"("#0000ff80")", [](auto& g) { return g.tint.b == 1 && near(g.tint.a, 128 / 255.0f); }},
        FieldCase{"size", "[3, 4]", [](auto& g) { return g.size == Vec2(3, 4); }},
        FieldCase{"offset", "[1, -2, 0.5]", [](auto& g) { return g.offset == Vec3(1, -2, 0.5f); }},
        FieldCase{"turn", "[0, 90, 0]", [](auto& g) { return near(g.turn, math::fromEuler(Vec3(0, 90, 0))); }},
        FieldCase{"turn", "[0, 0, 0.7071068, 0.7071068]",
                  [](auto& g) { return near(g.turn, math::angleAxis(90, Vec3(0, 0, 1))); }},
        FieldCase{"turn", "[0, 0, 2, 2]",  // normalised
                  [](auto& g) { return near(glm::length(g.turn), 1.0f); }},
        FieldCase{"weather", R"("Fog")", [](auto& g) { return g.weather == Weather::Fog; }},
        FieldCase{"stops", "[3, 1, 2]", [](auto& g) { return g.stops == std::vector<int>{3, 1, 2}; }},
        FieldCase{"stops", "[]", [](auto& g) { return g.stops.empty(); }},
        FieldCase{"names", R"(["a", "b"])", [](auto& g) { return g.names == std::vector<std::string>{"a", "b"}; }},
        FieldCase{"points", "[[0, 0, 0], [1, 2, 3]]",
                  [](auto& g) { return g.points == std::vector<Vec3>{Vec3(0), Vec3(1, 2, 3)}; }},
        FieldCase{"grid", "[[1, 2], [3]]",
                  [](auto& g) { return g.grid == std::vector<std::vector<int>>{{1, 2}, {3}}; }},
        FieldCase{"enabled", "false", [](auto& g) { return !g.enabled(); }}));

TEST(ContentObjects, TransformIsLocalAndObjectKeysAreRead) {
    test::TestWorld world;
    // The child stands before the parent it names, so parents have to be linked after the objects
    // are made. The third object sets its position through a component entry of type Transform
    // instead of the "transform" key.
    Built built = contenttest::buildText(world.engine, R"({ "objects": [
        { "id": "child", "name": "Child", "parent": "base", "active": false,
          "transform": { "position": [0, 0, 1], "rotation": [0, 90, 0], "scale": [2, 2, 2] } },
        { "id": "base", "transform": { "position": [10, 0, 0], "rotation": [0, 90, 0] } },
        { "id": "fields", "components": [ { "type": "Transform", "fields": { "localPosition": [5, 6, 7] } } ] }
    ] })");
    ASSERT_TRUE(built.report.ok()) << built.report.text();
    SceneObject* child = built.named("Child");
    SceneObject* base = built.named("base");  // the name defaults to the id
    ASSERT_TRUE(child && base);
    EXPECT_EQ(child->parent(), base);
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(child->transform().localPosition(), Vec3(0, 0, 1));
    EXPECT_EQ(child->transform().localScale(), Vec3(2));
    // Local +Z of a base turned 90 degrees about Y is world +X.
    EXPECT_NEAR(child->transform().position().x, 11, 1e-4);
    // The two quarter turns about Y add up: 90 from the base and 90 of the child's own give 180 in
    // world space.
    EXPECT_NEAR(child->transform().eulerAngles().y, 180, 1e-3);
    // The Transform entry has to end up on the transform the object already owns, since that is
    // the one read here.
    EXPECT_EQ(built.named("fields")->transform().localPosition(), Vec3(5, 6, 7));
    EXPECT_EQ(built.objects.size(), 3u);
}

// ---- scenes that load for real ------------------------------------------------------------

class ContentSceneTest : public ::testing::Test {
protected:
    // The content directory is set through a free function and is not part of the world, so it
    // outlasts a single test. TearDown sets it to "content" so that later tests don't look in this
    // fixture's folder.
    void SetUp() override { setContentDirectory(content.dir()); }
    void TearDown() override { setContentDirectory("content"); }

    // Registers and loads a scene written to the temporary content folder.
    void load(const std::string& text) {
        // The result of write is handed on as the scene's file. The scene name is fixed, so a test
        // that needs two scenes registers them itself, as the scene folder test does.
        registerSceneFile(world.engine.scenes(), "Test", content.write("scenes/Test.json", text));
        // A failed ASSERT returns from this helper only. The calling test goes on to its next
        // statement.
        ASSERT_TRUE(world.engine.scenes().loadNow("Test"));
    }
    template <class T>
    T* find(const std::string& name) {
        // An object that isn't there gives null instead of a crash, so a test can assert on the
        // pointer before using it.
        SceneObject* o = world.engine.find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Declared before the world on purpose of lifetime: members are destroyed in reverse order, so
    // the world goes first and the content folder object outlives what was loaded from it.
    TempContent content;
    test::TestWorld world;
};

TEST_F(ContentSceneTest, ReferencesResolveByIdWhereverTheTargetIsInTheFile) {
    // The linker comes first and names only objects further down. A reference may be an id, an id
    // followed by a child's name ("rig/Needle", where Needle has no id of its own), or an object
    // form that also names the component type. With a plain id the field's own type decides what
    // is fetched: "rig" gives the object for target but its Transform for pivot.
    load(R"({ "objects": [
        { "id": "linker", "name": "Linker", "components": [ { "type": "ContentLinker", "fields": {
            "target": "rig",
            "gauge": "rig/Needle",
            "pivot": "rig",
            "anyBehaviour": { "object": "receiver", "type": "ContentReceiver" },
            "stations": [ "rig", null, "receiver" ],
            "gauges": [ { "object": "rig/Needle", "type": "ContentGauge" }, "spare" ] } } ] },
        { "id": "rig", "name": "Rig" },
        { "name": "Needle", "parent": "rig", "components": [ { "type": "ContentGauge", "fields": { "count": 4 } } ] },
        { "id": "spare", "name": "Spare", "components": [ { "type": "ContentGauge" } ] },
        { "id": "receiver", "name": "Receiver", "components": [ { "type": "ContentReceiver" } ] }
    ] })");
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(world.errors.empty()) << world.errors.front();
    auto* linker = find<ContentLinker>("Linker");
    ASSERT_NE(linker, nullptr);
    SceneObject* rig = world.engine.find("Rig");
    SceneObject* needle = rig->findChild("Needle");
    EXPECT_EQ(linker->target.get(), rig);
    EXPECT_EQ(linker->gauge.get(), needle->GetComponent<ContentGauge>());
    EXPECT_EQ(linker->pivot.get(), &rig->transform());
    EXPECT_EQ(linker->anyBehaviour.get(), find<ContentReceiver>("Receiver"));
    ASSERT_EQ(linker->stations.size(), 3u);
    EXPECT_EQ(linker->stations[0].get(), rig);
    // The null entry keeps its slot as an empty reference. Dropping it would move "receiver" to
    // index 1.
    EXPECT_FALSE(linker->stations[1]);
    EXPECT_EQ(linker->stations[2].get(), world.engine.find("Receiver"));
    ASSERT_EQ(linker->gauges.size(), 2u);
    EXPECT_EQ(linker->gauges[0].get(), needle->GetComponent<ContentGauge>());
    EXPECT_EQ(linker->gauges[1].get(), find<ContentGauge>("Spare"));
    // Objects woke with the scene, after every field was set, in file order.
    EXPECT_EQ(needle->GetComponent<ContentGauge>()->countAtAwake, 4);
    const auto objects = world.engine.objects();
    // The list is flat: Needle counts as one of the five although it is a child of Rig.
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_EQ(objects[0]->name(), "Linker");
    EXPECT_EQ(objects[4]->name(), "Receiver");
}

TEST_F(ContentSceneTest, InstantiatedCopyPointsIntoItselfAndKeepsOutsideReferences) {
    load(R"({ "objects": [
        { "id": "rig", "name": "Rig", "components": [ { "type": "ContentLinker", "fields": {
            "target": "rig/Needle", "gauge": "rig/Needle", "stations": [ "outside", "rig" ] } } ] },
        { "name": "Needle", "parent": "rig", "components": [ { "type": "ContentGauge" } ] },
        { "id": "outside", "name": "Outside" }
    ] })");
    SceneObject* rig = world.engine.find("Rig");
    ASSERT_NE(rig, nullptr);
    // The copy covers Rig and its child. References to either must be redirected to the copied
    // objects, while Outside lies beyond the copied tree and has to stay the same object.
    SceneObject* copy = Instantiate(*rig);
    auto* linker = copy->GetComponent<ContentLinker>();
    SceneObject* copiedNeedle = copy->findChild("Needle");
    ASSERT_TRUE(linker && copiedNeedle);
    // Rules out a copy that shares the original's needle, which would satisfy the next two checks
    // as well.
    EXPECT_NE(copiedNeedle, rig->findChild("Needle"));
    EXPECT_EQ(linker->target.get(), copiedNeedle);
    EXPECT_EQ(linker->gauge.get(), copiedNeedle->GetComponent<ContentGauge>());
    EXPECT_EQ(linker->stations[0].get(), world.engine.find("Outside"));
    // The root refers to itself here, so the redirection has to cover the root of the tree and not
    // just its children.
    EXPECT_EQ(linker->stations[1].get(), copy);
}

TEST_F(ContentSceneTest, BoundCallsCallTheirMethodWithEachArgumentKind) {
    // The argument's JSON type has to fit the method: none for Ping, then an integer, a number, a
    // string and a boolean. SetSpeed appears twice because its float parameter must also accept
    // the integer 2.
    load(R"({ "objects": [
        { "id": "button", "name": "Button", "components": [ { "type": "ContentPanel", "fields": {
            "onClick": [
                { "target": "receiver", "type": "ContentReceiver", "method": "Ping" },
                { "target": "receiver", "type": "ContentReceiver", "method": "SetCount", "arg": 3 },
                { "target": "receiver", "type": "ContentReceiver", "method": "SetSpeed", "arg": 1.5 },
                { "target": "receiver", "type": "ContentReceiver", "method": "SetSpeed", "arg": 2 },
                { "target": "receiver", "type": "ContentReceiver", "method": "SetLabel", "arg": "go" },
                { "target": "receiver", "type": "ContentReceiver", "method": "SetFlag", "arg": true } ] } } ] },
        { "id": "receiver", "name": "Receiver", "components": [ { "type": "ContentReceiver" } ] }
    ] })");
    auto* panel = find<ContentPanel>("Button");
    auto* receiver = find<ContentReceiver>("Receiver");
    ASSERT_TRUE(panel && receiver);
    ASSERT_EQ(panel->onClick.size(), 6u);
    for (const BoundCall& call : panel->onClick) EXPECT_TRUE(invoke(call));
    // The receiver logs each call as text, so one comparison covers the methods, their arguments
    // and their order. The entry SetSpeed(2.000000) shows that the integer arrived as a float.
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Ping()", "SetCount(3)", "SetSpeed(1.500000)",
                                                         "SetSpeed(2.000000)", "SetLabel(go)", "SetFlag(true)"}));
}

TEST_F(ContentSceneTest, DynamicCallsPassTheEventsValue) {
    load(R"({ "objects": [
        { "id": "slider", "name": "Slider", "components": [ { "type": "ContentPanel", "fields": {
            "onChange": { "target": "receiver", "type": "ContentReceiver", "method": "SetSpeed", "dynamic": true } } } ] },
        { "id": "receiver", "name": "Receiver", "components": [ { "type": "ContentReceiver" } ] }
    ] })");
    auto* panel = find<ContentPanel>("Slider");
    ASSERT_NE(panel, nullptr);
    // The binding is marked dynamic and holds no argument of its own. The value comes from the
    // caller at the moment of the event, here 0.25.
    EXPECT_TRUE(invoke(panel->onChange, MethodArg(0.25f)));
    EXPECT_EQ(find<ContentReceiver>("Receiver")->calls, std::vector<std::string>{"SetSpeed(0.250000)"});
}

// The object has no id, so paths reach it by its name "Badge". The count of 9 is what an instance
// keeps when nobody overrides it.
const char* kBadgePrefab = R"({ "objects": [
    { "name": "Badge", "components": [ { "type": "ContentGauge", "fields": { "label": "badge", "count": 9 } } ] }
] })";

TEST_F(ContentSceneTest, PrefabInstancesTakeTheirOverridesAndKeepTheRest) {
    // A row with a nested badge prefab, as a list of quest rows would use it.
    content.write("prefabs/Row.json", R"({ "objects": [
        { "id": "row", "name": "Row", "components": [ { "type": "ContentPanel" } ] },
        { "id": "label", "name": "Label", "parent": "row",
          "components": [ { "type": "ContentGauge", "fields": { "label": "?", "count": 1, "tint": "#FFFFFF" } } ] },
        { "id": "icon", "name": "Icon", "parent": "row",
          "components": [ { "type": "ContentLinker", "fields": { "target": "label" } } ] },
        { "prefab": "Badge", "parent": "row", "overrides": { "ContentGauge.label": "row badge" } }
    ] })");
    // Row refers to Badge by file name. The order of the two writes doesn't matter as long as both
    // files exist before the load below.
    content.write("prefabs/Badge.json", kBadgePrefab);
    // An override key is a path of child names from the instance's root, then a component and a
    // field: "Label/ContentGauge.label". Without a path it means the root itself, as in
    // "ContentPanel.onClick", and "Icon/active" sets a key of the object rather than of a
    // component. Both rows come from one prefab with the same inner ids, which must not clash.
    load(R"({ "objects": [
        { "id": "manager", "name": "Manager", "components": [ { "type": "ContentReceiver" } ] },
        { "id": "list", "name": "List" },
        { "prefab": "Row", "id": "row1", "parent": "list", "name": "Row 1", "overrides": {
            "Label/ContentGauge.label": "First", "Icon/active": false,
            "ContentPanel.onClick": [ { "target": "manager", "type": "ContentReceiver", "method": "SetCount", "arg": 1 } ] } },
        { "prefab": "Row", "id": "row2", "parent": "list", "name": "Row 2", "transform": { "position": [0, -100, 0] },
          "overrides": { "Label/ContentGauge.label": "Second", "Badge/ContentGauge.count": 2,
            "ContentPanel.onClick": [ { "target": "manager", "type": "ContentReceiver", "method": "SetCount", "arg": 2 } ] } },
        { "id": "watcher", "name": "Watcher", "components": [ { "type": "ContentLinker", "fields": {
            "gauge": "row2/Label", "target": "row1/Icon" } } ] }
    ] })");
    EXPECT_TRUE(world.errors.empty()) << world.errors.front();

    SceneObject* list = world.engine.find("List");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->children().size(), 2u);
    SceneObject* row1 = list->children()[0];
    SceneObject* row2 = list->children()[1];
    EXPECT_EQ(row1->name(), "Row 1");
    EXPECT_EQ(row2->name(), "Row 2");
    // The "transform" of a prefab entry is applied to the root of the instance.
    EXPECT_EQ(row2->transform().localPosition(), Vec3(0, -100, 0));

    // Children in prefab order; the overridden values differ, the rest is the prefab's.
    ASSERT_EQ(row1->children().size(), 3u);
    EXPECT_EQ(row1->children()[0]->name(), "Label");
    EXPECT_EQ(row1->children()[2]->name(), "Badge");
    auto* label1 = row1->findChild("Label")->GetComponent<ContentGauge>();
    auto* label2 = row2->findChild("Label")->GetComponent<ContentGauge>();
    EXPECT_EQ(label1->label, "First");
    EXPECT_EQ(label2->label, "Second");
    // Only the label of this gauge was overridden, so count and tint must still be the prefab's 1
    // and opaque white.
    EXPECT_EQ(label1->count, 1);
    EXPECT_EQ(label1->tint, (Color{1, 1, 1, 1}));
    // The override belongs to the first row alone. The second row's icon stays active, so the
    // change did not leak into the shared prefab.
    EXPECT_FALSE(row1->findChild("Icon")->activeSelf());
    EXPECT_TRUE(row2->findChild("Icon")->activeSelf());

    // The nested prefab: the row's override, then the scene's.
    auto* badge1 = row1->findChild("Badge")->GetComponent<ContentGauge>();
    auto* badge2 = row2->findChild("Badge")->GetComponent<ContentGauge>();
    // Three layers meet here. Badge says "badge" and 9, Row replaces the label with "row badge",
    // and the scene replaces the count with 2 in the second row only. Each layer changes just the
    // fields it names.
    EXPECT_EQ(badge1->label, "row badge");
    EXPECT_EQ(badge1->count, 9);
    EXPECT_EQ(badge2->count, 2);

    // Ids inside a prefab stay inside each instance; overrides use the scene's ids.
    EXPECT_EQ(row1->findChild("Icon")->GetComponent<ContentLinker>()->target.get(), row1->findChild("Label"));
    EXPECT_EQ(row2->findChild("Icon")->GetComponent<ContentLinker>()->target.get(), row2->findChild("Label"));
    auto* manager = find<ContentReceiver>("Manager");
    // The target "manager" is an id of the scene that Row knows nothing about. Each row has one
    // call with its own argument, so the log reads 1, then 2.
    for (SceneObject* r : {row1, row2})
        for (const BoundCall& call : r->GetComponent<ContentPanel>()->onClick) invoke(call);
    EXPECT_EQ(manager->calls, (std::vector<std::string>{"SetCount(1)", "SetCount(2)"}));

    // The scene reaches into an instance by id and child names.
    auto* watcher = find<ContentLinker>("Watcher");
    EXPECT_EQ(watcher->gauge.get(), label2);
    // The first row's icon is inactive, and the reference still finds it.
    EXPECT_EQ(watcher->target.get(), row1->findChild("Icon"));
}

// A plain component (no behaviour) that points into its own prefab: such prefabs are built once
// per load and copied for their further instances.
class ContentAnchor : public Component {
    TSIM_TYPE(ContentAnchor, Component)
public:
    // The names given here are the keys that the Post prefab uses under "fields". Together they
    // cover an object reference, a component reference, a list of references and a plain number.
    static void describe(TypeInfo& t) {
        t.field("lamp", &ContentAnchor::lamp);
        t.field("pivot", &ContentAnchor::pivot);
        t.field("row", &ContentAnchor::row);
        t.field("height", &ContentAnchor::height);
    }
    Ref<SceneObject> lamp;
    Ref<Transform> pivot;
    std::vector<Ref<SceneObject>> row;
    float height = 0;
};
// Makes the type available by name, which the "type": "ContentAnchor" entry in the Post prefab
// relies on.
TSIM_REGISTER(ContentAnchor);

TEST_F(ContentSceneTest, EveryInstanceOfAPrefabIsTheTreeItsFileDescribes) {
    // Made in file order (Post, Lamp, Base), linked afterwards: the lamp is made before its parent.
    content.write("prefabs/Post.json", R"({ "objects": [
        { "id": "post", "name": "Post", "components": [ { "type": "ContentAnchor",
            "fields": { "lamp": "lamp", "pivot": "base", "row": ["base", "lamp", null], "height": 4.5 } } ] },
        { "id": "lamp", "name": "Lamp", "parent": "base", "active": false, "transform": { "position": [0, 4, 0] },
          "components": [ { "type": "BoxCollider", "fields": { "isTrigger": true, "size": [1, 2, 3] } } ] },
        { "id": "base", "name": "Base", "parent": "post", "transform": { "rotation": [0, 90, 0] } }
    ] })");
    std::string scene = R"({ "objects": [ { "id": "line", "name": "Line" })";
    // Four instances make the reuse of a built prefab visible. Each gets its own position and its
    // own collider centre, two levels down: for i = 2 these are [20, 0, 0] and [0, 2, 0]. The
    // entries have no name, so each instance takes the root's name "Post".
    for (int i = 0; i < 4; ++i)
        scene += R"(, { "prefab": "Post", "parent": "line", "transform": { "position": [)" + std::to_string(10 * i) +
                 R"(, 0, 0] }, "overrides": { "Base/Lamp/BoxCollider.center": [0, )" + std::to_string(i) + R"(, 0] } })";
    load(scene + " ] }");
    EXPECT_TRUE(world.errors.empty()) << world.errors.front();

    std::vector<std::string> order;
    for (SceneObject* o : world.engine.objects()) order.push_back(o->name());
    std::vector<std::string> expected{"Line"};
    // File order, not tree order: Lamp comes before Base although Base is its parent. With Line
    // this makes 1 + 4 * 3 = 13 objects, and the copied instances must follow the same order as
    // the first.
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), {"Post", "Lamp", "Base"});
    EXPECT_EQ(order, expected);

    SceneObject* line = world.engine.find("Line");
    ASSERT_EQ(line->children().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Adds the instance number to failure messages, which tells a fault in the first instance
        // from one in the later copies.
        SCOPED_TRACE(i);
        SceneObject* post = line->children()[static_cast<size_t>(i)];
        // A single child at each level proves that the late linking moved Lamp under Base and left
        // nothing directly under Post.
        ASSERT_EQ(post->children().size(), 1u);
        SceneObject* base = post->children()[0];
        ASSERT_EQ(base->children().size(), 1u);
        SceneObject* lamp = base->children()[0];
        EXPECT_EQ(post->transform().localPosition(), Vec3(10.0f * static_cast<float>(i), 0, 0));
        EXPECT_TRUE(near(base->transform().localRotation(), math::fromEuler(Vec3(0, 90, 0))));
        // The local position is exactly what the file says. Attaching Lamp to its parent
        // afterwards must not convert it to keep a world position.
        EXPECT_EQ(lamp->transform().localPosition(), Vec3(0, 4, 0));
        EXPECT_FALSE(lamp->activeSelf());
        auto* box = lamp->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
        EXPECT_EQ(box->size, Vec3(1, 2, 3));
        // The centre is different in each instance while size and isTrigger are the prefab's. An
        // override written into a shared template would show up as a neighbour's number.
        EXPECT_EQ(box->center, Vec3(0, static_cast<float>(i), 0));
        // References point into this instance, not into another one.
        auto* anchor = post->GetComponent<ContentAnchor>();
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(anchor->lamp.get(), lamp);
        EXPECT_EQ(anchor->pivot.get(), &base->transform());
        ASSERT_EQ(anchor->row.size(), 3u);
        EXPECT_EQ(anchor->row[0].get(), base);
        EXPECT_EQ(anchor->row[1].get(), lamp);
        // The null keeps its place in the list in copied instances too.
        EXPECT_EQ(anchor->row[2].get(), nullptr);
        EXPECT_EQ(anchor->height, 4.5f);
    }
}

TEST_F(ContentSceneTest, LoadPrefabAtRunTimeGivesAnAwakeCopyUnderTheParent) {
    content.write("prefabs/Badge.json", kBadgePrefab);
    content.write("prefabs/Dial.json", R"({ "objects": [
        { "id": "dial", "name": "Dial", "components": [ { "type": "ContentLinker", "fields": { "gauge": "needle" } } ] },
        { "id": "needle", "name": "Needle", "parent": "dial", "components": [ { "type": "ContentGauge", "fields": { "count": 5 } } ] }
    ] })");
    SceneObject* parent = world.create("Hud");
    SceneObject* dial = loadPrefab("Dial", parent);
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->parent(), parent);
    EXPECT_EQ(world.engine.find("Dial"), dial);
    auto* needle = dial->findChild("Needle")->GetComponent<ContentGauge>();
    // The needle has already woken when loadPrefab returns, and it saw its count of 5 while doing
    // so.
    EXPECT_EQ(needle->countAtAwake, 5);
    EXPECT_EQ(dial->GetComponent<ContentLinker>()->gauge.get(), needle);
    // Each load is a new tree.
    SceneObject* second = loadPrefab("Dial");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, dial);
    // Without a parent argument the new tree stands at the top level.
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(second->GetComponent<ContentLinker>()->gauge.get(), second->findChild("Needle")->GetComponent<ContentGauge>());
    // Exactly the two trees are live: the templates they were copied from are gone.
    EXPECT_EQ(world.engine.objects().size(), 5u);

    EXPECT_EQ(loadPrefab("Nope"), nullptr);
    // A missing prefab gives null and one report. The total of one also shows that the two loads
    // above reported nothing.
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("missing prefab \"Nope\""), std::string::npos) << world.errors[0];
}

TEST_F(ContentSceneTest, BadPartsAreSkippedReportedAndTheRestLoads) {
    // Each kind of mistake sits next to something valid: an unknown type before good components, a
    // wrong value before a good one, a dangling id beside one that resolves, and a missing prefab
    // that another object uses as parent and target.
    load(R"({ "objects": [
        { "id": "a", "name": "A", "components": [
            { "type": "NoSuchType" },
            { "type": "ContentGauge", "fields": { "count": "many", "speed": 4, "stops": [1, "two", 3] } },
            { "type": "ContentLinker", "fields": { "target": "ghost", "gauge": "a" } } ] },
        { "prefab": "Missing", "id": "m", "name": "M" },
        { "id": "b", "name": "B", "parent": "m", "components": [ { "type": "ContentLinker", "fields": { "target": "m" } } ] }
    ] })");
    auto* gauge = find<ContentGauge>("A");
    ASSERT_NE(gauge, nullptr);
    // The text "many" doesn't fit an int, so the field keeps its default, and speed, which follows
    // it, is still set.
    EXPECT_EQ(gauge->count, 0);
    EXPECT_EQ(gauge->speed, 4);
    // The bad element becomes 0 and keeps its slot, so the 3 stays at index 2.
    EXPECT_EQ(gauge->stops, (std::vector<int>{1, 0, 3}));
    auto* linker = find<ContentLinker>("A");
    EXPECT_FALSE(linker->target);
    EXPECT_EQ(linker->gauge.get(), gauge);
    // The object whose prefab is missing is left out; what points at it is not reported again.
    EXPECT_EQ(world.engine.find("M"), nullptr);
    ASSERT_NE(world.engine.find("B"), nullptr);
    // B was meant to sit under the missing instance. It is kept and ends up at the top level.
    EXPECT_EQ(world.engine.find("B")->parent(), nullptr);
    const std::vector<std::string> expected = {"unknown component type \"NoSuchType\"", "Test.json:4:93",
                                               "\"two\"", "dangling id \"ghost\"", "missing prefab \"Missing\""};
    // One each for the unknown type, "many", "two", "ghost" and the missing prefab. B's parent and
    // target both name "m" and add nothing.
    ASSERT_EQ(world.errors.size(), 5u);
    std::string all;
    // The messages are joined and searched as one text, so the order of the reports is left open
    // here.
    for (const auto& e : world.errors) all += e + "\n";
    for (const auto& fragment : expected) EXPECT_NE(all.find(fragment), std::string::npos) << fragment << "\n" << all;
}

TEST_F(ContentSceneTest, ASceneBuiltAnObjectAtATimeIsTheSameSceneAndShowsOnlyWhenWhole) {
    registerSceneFile(world.engine.scenes(), "Test", content.write("scenes/Test.json", R"({ "objects": [
        { "id": "linker", "name": "Linker", "components": [ { "type": "ContentLinker", "fields": {
            "target": "rig", "gauge": "rig/Needle" } } ] },
        { "id": "rig", "name": "Rig" },
        { "name": "Needle", "parent": "rig", "components": [ { "type": "ContentGauge", "fields": { "count": 4 } } ] }
    ] })"));
    int unfinished = 0;
    while (!world.engine.scenes().loadInSlices("Test", [] { return true; })) {
        ++unfinished;
        EXPECT_EQ(world.engine.find("Linker"), nullptr) << "nothing shows before the scene is whole";
    }
    EXPECT_EQ(unfinished, 3);  // an object a call, then the links
    EXPECT_TRUE(world.errors.empty()) << world.errors.front();
    EXPECT_EQ(world.engine.scenes().activeSceneName(), "Test");
    auto* linker = find<ContentLinker>("Linker");
    ASSERT_NE(linker, nullptr);
    SceneObject* rig = world.engine.find("Rig");
    SceneObject* needle = rig->findChild("Needle");
    EXPECT_EQ(linker->target.get(), rig);
    EXPECT_EQ(linker->gauge.get(), needle->GetComponent<ContentGauge>());
    EXPECT_EQ(needle->GetComponent<ContentGauge>()->countAtAwake, 4);
}

TEST_F(ContentSceneTest, ASceneMadeByCodeLoadsWholeInItsFirstSlice) {
    world.engine.scenes().registerScene("Made", [](Engine& engine) { engine.createObject("Made"); });
    EXPECT_TRUE(world.engine.scenes().loadInSlices("Made", [] { return true; }));
    EXPECT_NE(world.engine.find("Made"), nullptr);
}

TEST_F(ContentSceneTest, SceneFolderRegistersEachFileAndAnUnreadableFileIsAFailedScene) {
    content.write("scenes/Home.json", R"({ "objects": [ { "name": "Home" } ] })");
    content.write("scenes/Broken.json", R"({ "objects": [ )");
    EXPECT_EQ(registerSceneFolder(world.engine.scenes()), 2);
    EXPECT_TRUE(world.engine.scenes().loadNow("Home"));
    EXPECT_NE(world.engine.find("Home"), nullptr);
    EXPECT_TRUE(world.engine.scenes().loadNow("Broken"));
    EXPECT_TRUE(world.engine.objects().empty());  // no failure screen in this world
    ASSERT_EQ(world.engine.scenes().failures().size(), 1u);
    const SceneFailure& failed = world.engine.scenes().failures()[0];
    EXPECT_EQ(failed.scene, "Broken");
    ASSERT_EQ(failed.problems.size(), 1u);
    EXPECT_NE(failed.problems[0].find("Broken.json:1:"), std::string::npos) << failed.problems[0];
    ASSERT_EQ(world.errors.size(), 2u);
    EXPECT_NE(world.errors[0].find("scene \"Broken\" cannot be built"), std::string::npos) << world.errors[0];
    EXPECT_EQ(world.errors[1], failed.problems[0]);
}

TEST_F(ContentSceneTest, TheFailureScreenNamesTheFileLineAndColumn) {
    content.write("scenes/Broken.json", "{ \"objects\": [\n  { \"id\": ");
    registerSceneFolder(world.engine.scenes());
    world.engine.scenes().setFailureScreen(buildFailureScreen);
    world.engine.scenes().loadNow("Broken");
    std::vector<std::string> shown;
    for (const auto& object : world.engine.objects())
        if (const Text* text = object->GetComponent<Text>()) shown.push_back(text->text);
    const auto says = [&shown](const std::string& words) {
        return std::any_of(shown.begin(), shown.end(), [&](const std::string& s) { return s.find(words) != std::string::npos; });
    };
    EXPECT_TRUE(says("This screen could not be loaded"));
    EXPECT_TRUE(says("Broken.json:2:")) << testing::PrintToString(shown);
    EXPECT_FALSE(says(content.dir())) << "the folders are left out";
    EXPECT_TRUE(says("saved progress is not touched"));
}

TEST(FailureLine, KeepsTheFileNameAndCutsLongLinesBetweenLetters) {
    struct Case {
        std::string problem;
        size_t width;
        std::string shown;
    };
    const Case cases[] = {
        {"/a/b/content/scenes/Home.json:5:3: syntax error", 80, "Home.json:5:3: syntax error"},
        {"Home.json:5:3: syntax error", 80, "Home.json:5:3: syntax error"},
        {"no file here: a/b", 80, "no file here: a/b"},
        {"Home.json:1:1: abcdefghij", 15, "Home.json:1:..."},
        {"x.json:1:1: \xC3\xA9\xC3\xA9\xC3\xA9", 16, "x.json:1:1: ..."},
    };
    for (const Case& c : cases) EXPECT_EQ(failureLine(c.problem, c.width), c.shown) << c.problem;
}

}  // namespace
}  // namespace tsim
