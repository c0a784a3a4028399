#include <gtest/gtest.h>

#include "platform/content/ContentTestSupport.h"
#include "platform/content/JsonPositions.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

using contenttest::Built;
using contenttest::TempContent;

// Prefabs the broken scenes below refer to.
class ContentErrorsTest : public ::testing::Test {
protected:
    // GoogleTest runs this once before the suite's first test, so the folder is shared and files
    // written by one test are seen by later ones. A test that adds a prefab needs a name no other
    // test relies on.
    static void SetUpTestSuite() {
        content = new TempContent;
        // Well-formed, for the override cases: the root Row holds a ContentPanel and its child
        // Label a ContentGauge. The id "row" is known only inside the prefab, which one case
        // relies on.
        content->write("prefabs/Row.json", R"({ "objects": [
            { "id": "row", "name": "Row", "components": [ { "type": "ContentPanel" } ] },
            { "name": "Label", "parent": "row", "components": [ { "type": "ContentGauge" } ] }
        ] })");
        // CycleA uses CycleB, which uses CycleA again. The error is expected in the second file,
        // where the loop closes, not in the scene that started it.
        content->write("prefabs/CycleA.json", R"({ "objects": [ { "id": "a", "name": "A" }, { "prefab": "CycleB", "parent": "a" } ] })");
        content->write("prefabs/CycleB.json", R"({ "objects": [
            { "id": "b", "name": "B" },
            { "prefab": "CycleA", "parent": "b" }
        ] })");
        content->write("prefabs/Broken.json", "{ \"objects\": [\n  { \"name\": \"x\" ]\n}");
        // Neither object has a parent. Only the first may go without one, so Loose is the one
        // reported.
        content->write("prefabs/Stray.json", R"({ "objects": [ { "name": "Root" }, { "name": "Loose" } ] })");
        content->write("prefabs/Empty.json", R"({ "objects": [] })");
    }
    static void TearDownTestSuite() {
        delete content;
        content = nullptr;
    }

    // Each call starts with a fresh report and prefab library, so errors of one case do not leak
    // into the next, although all calls in a test share one engine.
    Built check(const std::string& text) { return contenttest::buildText(world.engine, text, content->prefabDir()); }

    static TempContent* content;
    test::TestWorld world;
};
TempContent* ContentErrorsTest::content = nullptr;

struct BrokenCase {
    const char* what;
    std::string scene;
    std::vector<const char*> fragments;  // each must appear in the one reported error
};

// One object "g" (named G) with the given components.
std::string withComponents(const std::string& components) {
    // The text before the inserted part is 57 characters long, so a component starts at column 58.
    // With { "type": in front, the type name is at 68, the column the unknown component type case
    // expects. Changing ids, names or spacing here moves these numbers. The objects r and plain
    // give references one target with a ContentReceiver and one that lists no components.
    return R"({ "objects": [ { "id": "g", "name": "G", "components": [ )" + components + R"( ] },
        { "id": "r", "name": "R", "components": [ { "type": "ContentReceiver" } ] },
        { "id": "plain", "name": "Plain" } ] })";
}
// After { "type": "ContentGauge", "fields": { the first field name starts at column 96, so the
// value of "speed" is at 105.
std::string gauge(const std::string& fields) { return withComponents(R"({ "type": "ContentGauge", "fields": { )" + fields + " } }"); }
std::string linker(const std::string& fields) { return withComponents(R"({ "type": "ContentLinker", "fields": { )" + fields + " } }"); }
std::string panel(const std::string& call) {
    // The call becomes the value of onChange, a single binding. The case for onClick writes out
    // its component itself, because that field is an array.
    return withComponents(R"({ "type": "ContentPanel", "fields": { "onChange": )" + call + " } }");
}
std::string rowInstance(const std::string& overrides) {
    // The instance is the second entry, so pointers into it begin with /objects/1. M carries a
    // ContentReceiver for overrides that bind a call or set a reference.
    return R"({ "objects": [ { "id": "m", "name": "M", "components": [ { "type": "ContentReceiver" } ] },
        { "prefab": "Row", "id": "row1", "name": "Row 1", "overrides": { )" + overrides + " } } ] }";
}

TEST_F(ContentErrorsTest, EachBrokenSnippetGivesOneMessageNamingWhereAndWhat) {
    // Kept in strings so that positions are easy to count.
    const std::vector<BrokenCase> cases = {
        {"syntax: a missing comma", "{ \"objects\": [\n  { \"id\": \"a\" }\n  { \"id\": \"b\" }\n] }",
         {"test.json:3:3: ", "syntax error", "expected ']'"}},
        {"syntax: cut short", "{ \"objects\": [ { \"id\": ", {"test.json:1:24: ", "unexpected end of input"}},
        {"syntax: a number too large", "{ \"objects\": [ { \"id\": 1e999 } ] }", {"test.json:1:", "number overflow"}},
        {"syntax: an empty file", "", {"test.json:1:1: ", "syntax error"}},
        {"syntax: nested too deep", "{ \"objects\": " + std::string(80, '[') + std::string(80, ']') + " }",
         {"test.json:1:", "nested deeper than 64"}},
        {"not an object", "[1, 2]", {"test.json:1:1: ", "a content file is a JSON object"}},
        {"no objects", "{}", {"test.json:1:1: ", "missing \"objects\""}},
        {"unknown key at the top", "{ \"objects\": [], \"things\": 1 }", {"test.json:1:28: ", "unknown key \"things\""}},
        {"an entry that is not an object", R"({ "objects": [ 5 ] })", {"test.json:1:16: ", "expected an object entry"}},
        {"unknown key in an object", R"({ "objects": [ { "id": "a", "compnents": [] } ] })",
         {"object \"a\": ", "unknown key \"compnents\"", "[at /objects/0/compnents]"}},
        {"unknown component type", withComponents(R"({ "type": "ContentGuage" })"),
         {"test.json:1:68: object \"g\" (G): unknown component type \"ContentGuage\"", "[at /objects/0/components/0/type]"}},
        {"abstract component type", withComponents(R"({ "type": "ContentAbstract" })"),
         {"object \"g\" (G): ContentAbstract cannot be added: it is an abstract base type"}},
        {"component without a type", withComponents(R"({ "fields": {} })"), {"object \"g\" (G): a component needs \"type\""}},
        {"unknown field", gauge(R"("sped": 1)"),
         {"object \"g\" (G): ContentGauge.sped: unknown field \"sped\"; ContentGauge has enabled, on, count, speed"}},
        {"wrong value type: string for a number", gauge(R"("speed": "fast")"),
         {"test.json:1:105: object \"g\" (G): ContentGauge.speed: wrong value type: expected a number, found the string \"fast\"",
          "[at /objects/0/components/0/fields/speed]"}},
        {"wrong value type: fraction for a whole number", gauge(R"("count": 2.5)"),
         {"ContentGauge.count: wrong value type: expected a whole number, found the number 2.5"}},
        {"whole number out of range", gauge(R"("count": 3000000000)"), {"ContentGauge.count: value 3000000000 is out of range"}},
        {"a mesh of two billion segments", withComponents(R"({ "type": "MeshRenderer", "fields": { "segments": 2000000000 } })"),
         {"MeshRenderer.segments: value 2000000000 is out of range: segments takes 3 to 128; the default is kept"}},
        {"a round mesh of two segments", withComponents(R"({ "type": "MeshRenderer", "fields": { "segments": 2 } })"),
         {"MeshRenderer.segments: value 2 is out of range"}},
        {"wrong value type: number for a bool", gauge(R"("on": 1)"), {"ContentGauge.on: wrong value type: expected true or false"}},
        {"colour in 0..255", gauge(R"("tint": [255, 0, 0])"), {"ContentGauge.tint: wrong value type: expected a colour"}},
        {"colour with a bad hex digit", gauge(R"("tint": "#GG0000")"), {"ContentGauge.tint: wrong value type: expected a colour"}},
        {"vector of the wrong length", gauge(R"("offset": [1, 2])"),
         {"ContentGauge.offset: wrong value type: expected [x, y, z], found an array of 2"}},
        {"rotation of length zero", gauge(R"("turn": [0, 0, 0, 0])"), {"ContentGauge.turn: wrong value type: expected a rotation"}},
        {"array element", gauge(R"("points": [[0, 0, 0], "up"])"),
         {"ContentGauge.points[1]: wrong value type: expected [x, y, z]", "[at /objects/0/components/0/fields/points/1]"}},
        {"enum name unknown", gauge(R"("weather": "Snow")"),
         {"ContentGauge.weather: unknown enum name \"Snow\"; the names are Clear, Rain, Fog"}},
        {"enum given as a number", gauge(R"("weather": 1)"), {"ContentGauge.weather: wrong value type: expected an enum name"}},
        {"dangling id", linker(R"("target": "nowhere")"),
         {"object \"g\" (G): ContentLinker.target: dangling id \"nowhere\"", "[at /objects/0/components/0/fields/target]"}},
        {"dangling child path", linker(R"("target": "plain/Needle")"),
         {"ContentLinker.target: dangling id \"plain/Needle\": \"plain\" has no child \"Needle\""}},
        {"object reference that is not an id", linker(R"("target": 7)"),
         {"ContentLinker.target: wrong value type: expected an object id"}},
        {"dangling id in an array", linker(R"("stations": ["plain", "nowhere"])"),
         {"object \"g\" (G): ContentLinker.stations[1]: dangling id \"nowhere\"",
          "[at /objects/0/components/0/fields/stations/1]"}},
        {"component missing on an array's object", linker(R"("gauges": ["plain"])"),
         {"ContentLinker.gauges[0]: object \"plain\" (Plain) has no ContentGauge", "[at /objects/0/components/0/fields/gauges/0]"}},
        {"component missing on the object", linker(R"("gauge": "plain")"),
         {"ContentLinker.gauge: object \"plain\" (Plain) has no ContentGauge"}},
        {"reference to the wrong component type", linker(R"("gauge": { "object": "r", "type": "ContentReceiver" })"),
         {"ContentLinker.gauge: reference to the wrong component type: the field holds a ContentGauge and a ContentReceiver is not one"}},
        {"component reference without an object", linker(R"("gauge": { "type": "ContentGauge" })"),
         {"ContentLinker.gauge: a component reference needs \"object\""}},
        {"duplicate id", "{ \"objects\": [\n  { \"id\": \"a\" },\n  { \"id\": \"a\", \"name\": \"Second\" }\n] }",
         {"test.json:3:11: object \"a\" (Second): id: duplicate id \"a\": already used at 2:11"}},
        {"id with a slash", R"({ "objects": [ { "id": "a/b" } ] })", {"id: an id is a non-empty string without \"/\""}},
        {"parent dangling", R"({ "objects": [ { "id": "a", "parent": "nobody" } ] })", {"object \"a\": parent: dangling id \"nobody\""}},
        {"parent cycle", R"({ "objects": [ { "id": "a", "parent": "b" }, { "id": "b", "parent": "a" } ] })",
         {"object \"b\": parent: parent cycle: \"a\" is this object or one of its children"}},
        {"bound call: unknown method", panel(R"({ "target": "r", "type": "ContentReceiver", "method": "Pnig" })"),
         {"ContentPanel.onChange.method: ContentReceiver has no bindable method \"Pnig\"; it has Ping, SetCount"}},
        {"bound call: unknown type", panel(R"({ "target": "r", "type": "Reciever", "method": "Ping" })"),
         {"ContentPanel.onChange.type: unknown component type \"Reciever\""}},
        {"bound call: wrong argument type", panel(R"({ "target": "r", "type": "ContentReceiver", "method": "SetCount", "arg": "x" })"),
         {"ContentPanel.onChange.arg: wrong value type: expected a whole number for SetCount, found the string \"x\""}},
        {"bound call: missing argument", panel(R"({ "target": "r", "type": "ContentReceiver", "method": "SetFlag" })"),
         {"ContentPanel.onChange: SetFlag takes true or false: give \"arg\", or \"dynamic\": true"}},
        {"bound call: argument for a method without one",
         panel(R"({ "target": "r", "type": "ContentReceiver", "method": "Ping", "arg": 1 })"),
         {"ContentPanel.onChange.arg: Ping takes no argument"}},
        {"bound call: dynamic without an argument",
         panel(R"({ "target": "r", "type": "ContentReceiver", "method": "Ping", "dynamic": true })"),
         {"ContentPanel.onChange.dynamic: Ping takes no argument"}},
        {"bound call: target lacks the type", panel(R"({ "target": "plain", "type": "ContentReceiver", "method": "Ping" })"),
         {"ContentPanel.onChange.target: the target \"plain\" (Plain) has no ContentReceiver to call Ping on"}},
        {"bound call: dangling target", panel(R"({ "target": "nobody", "type": "ContentReceiver", "method": "Ping" })"),
         {"ContentPanel.onChange.target: dangling id \"nobody\""}},
        {"bound call in an array: dangling target",
         withComponents(R"({ "type": "ContentPanel", "fields": { "onClick": [
            { "target": "r", "type": "ContentReceiver", "method": "Ping" },
            { "target": "nobody", "type": "ContentReceiver", "method": "Ping" } ] } })"),
         {"ContentPanel.onClick[1].target: dangling id \"nobody\"", "[at /objects/0/components/0/fields/onClick/1/target]"}},
        {"bound call: unknown key", panel(R"({ "target": "r", "type": "ContentReceiver", "method": "Ping", "args": 1 })"),
         {"ContentPanel.onChange.args: unknown key \"args\" in a bound call"}},
        {"missing prefab", R"({ "objects": [ { "prefab": "Nope", "id": "n" } ] })",
         {"test.json:1:28: object \"n\": missing prefab \"Nope\": there is no ", "prefabs/Nope.json"}},
        {"prefab name reaching outside the folder", R"({ "objects": [ { "prefab": "../scenes/X" } ] })",
         {"missing prefab \"../scenes/X\": there is no prefab file of that name"}},
        {"prefab cycle", R"({ "objects": [ { "prefab": "CycleA" } ] })",
         {"CycleB.json:3:25: ", "prefab cycle: CycleA -> CycleB -> CycleA", "[at /objects/1/prefab]"}},
        {"prefab with a syntax error", R"({ "objects": [ { "prefab": "Broken" } ] })", {"Broken.json:2:17: ", "syntax error"}},
        {"prefab with a stray root", R"({ "objects": [ { "prefab": "Stray" } ] })",
         {"Stray.json:1:", "object named \"Loose\"", "every object of a prefab but the first needs a parent"}},
        {"prefab without objects", R"({ "objects": [ { "prefab": "Empty" } ] })",
         {"Empty.json:1:14: ", "a prefab needs at least one object"}},
        {"instance with components", R"({ "objects": [ { "prefab": "Row", "components": [] } ] })",
         {"unknown key \"components\" in a prefab instance"}},
        {"bad override path: missing child", rowInstance(R"("Lable/ContentGauge.label": "x")"),
         {"object \"row1\" (Row 1): Lable/ContentGauge.label: bad override path: \"Row 1\" has no child \"Lable\""}},
        {"bad override path: missing component", rowInstance(R"("Label/ContentLinker.target": "m")"),
         {"Label/ContentLinker.target: bad override path: \"Row 1/Label\" has no ContentLinker"}},
        {"bad override path: no field part", rowInstance(R"("Label/ContentGauge": 1)"),
         {"bad override path: the last part is \"Type.field\", \"active\" or \"name\""}},
        {"bad override path: empty part", rowInstance(R"("Label//ContentGauge.label": "x")"), {"bad override path: write"}},
        {"override of an unknown type", rowInstance(R"("Label/Gauge.label": "x")"), {"unknown component type \"Gauge\""}},
        {"override of an unknown field", rowInstance(R"("Label/ContentGauge.lable": "x")"),
         {"Label/ContentGauge.lable: unknown field \"lable\""}},
        {"override with the wrong value type", rowInstance(R"("Label/ContentGauge.label": 5)"),
         {"Label/ContentGauge.label: wrong value type: expected a string, found the number 5",
          "[at /objects/1/overrides/Label~1ContentGauge.label]"}},
        {"override naming an id of the prefab: those stay inside it", rowInstance(R"("ContentPanel.onChange": {
             "target": "row", "type": "ContentReceiver", "method": "Ping" })"),
         {"ContentPanel.onChange.target: dangling id \"row\""}},
        {"override with a dangling reference", rowInstance(R"("ContentPanel.onChange": { "target": "nobody",
             "type": "ContentReceiver", "method": "Ping" })"),
         {"ContentPanel.onChange.target: dangling id \"nobody\""}},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        Built built = check(c.scene);
        ASSERT_EQ(built.report.errors().size(), 1u) << built.report.text();
        const std::string message = built.report.errors()[0].toString();
        for (const char* fragment : c.fragments) EXPECT_NE(message.find(fragment), std::string::npos) << fragment << "\n  in: " << message;
    }
}

TEST_F(ContentErrorsTest, EveryProblemOfAFileIsReportedNotOnlyTheFirst) {
    Built built = check(R"({ "objects": [
        { "id": "a", "components": [ { "type": "Nope" }, { "type": "ContentGauge", "fields": { "speed": "x", "count": "y" } } ] },
        { "id": "a" },
        { "prefab": "Nope" },
        { "id": "b", "parent": "ghost" }
    ] })");
    // Six: the type Nope, the fields speed and count, the second id a, the prefab Nope and the
    // parent ghost.
    EXPECT_EQ(built.report.errors().size(), 6u) << built.report.text();
    // The good parts were still built.
    EXPECT_EQ(built.objects.size(), 3u);
    // The three objects are both entries with id a, and b; the missing prefab adds none. An entry
    // without "name" is found by its id here. named returns the first a, which keeps its gauge
    // although two of the fields were refused.
    EXPECT_NE(built.named("a")->GetComponent<contenttest::ContentGauge>(), nullptr);
}

TEST_F(ContentErrorsTest, AFaultyPrefabUsedManyTimesIsReportedOnce) {
    // Written into the folder the suite shares; the name Faulty is not used by the other cases.
    content->write("prefabs/Faulty.json", R"({ "objects": [ { "name": "F", "components": [ { "type": "Nope" } ] } ] })");
    std::string scene = R"({ "objects": [ )";
    for (int i = 0; i < 68; ++i) scene += std::string(i ? ", " : "") + R"({ "prefab": "Faulty" })";
    Built built = check(scene + " ] }");
    // 68 instances, one message: the fault belongs to the prefab file, not to the entries that use
    // it.
    ASSERT_EQ(built.report.errors().size(), 1u) << built.report.text();
    EXPECT_NE(built.report.errors()[0].file.find("Faulty.json"), std::string::npos);
    // The unknown component is left out and the object is still built, once for each instance.
    EXPECT_EQ(built.objects.size(), 68u);
}

TEST(JsonPositionsTest, PointersMapToTheLineAndColumnOfTheirValue) {
    // Four lines: a lone {, the array under a/b, its second element with the key k~, and the key A
    // written as an escape. A pointer writes / as ~1 and ~ as ~0, so /a~1b/1/k~0 leads to "v".
    const JsonPositions positions("{\n  \"a/b\": [1,\n    {\"k~\": \"v\"}],\n  \"\\u0041\": true\n}");
    EXPECT_EQ(positions.of("").line, 1);
    EXPECT_EQ(positions.of("/a~1b").line, 2);
    // Two spaces, "a/b", a colon and a space fill nine columns, so the [ is at 10.
    EXPECT_EQ(positions.of("/a~1b").column, 10);
    EXPECT_EQ(positions.of("/a~1b/1/k~0").line, 3);
    // Four spaces, {, "k~", a colon and a space fill eleven columns.
    EXPECT_EQ(positions.of("/a~1b/1/k~0").column, 12);
    EXPECT_EQ(positions.of("/A").line, 4);  // an escaped key
    // A pointer that does not exist falls back to the nearest value that does.
    EXPECT_EQ(positions.of("/a~1b/7").line, 2);
    // Columns start at 1, so the very first character, at offset 0, is in column 1.
    EXPECT_EQ(positions.at(0).column, 1);
}

}  // namespace
}  // namespace tsim
