// Seeded random mutation of valid content: byte flips, truncations, deletions, insertions and
// structural edits (values swapped for other types, keys dropped, entries duplicated). Whatever
// the text, the loader must neither crash nor throw, and must either build or say what is wrong.
// 4000 cases (1000 under the sanitizers); TSIM_FUZZ_CASES=100000 runs a longer session. A failure
// names the seed of its case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "platform/content/ContentTestSupport.h"
#include "platform/core/SceneManager.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

using contenttest::Built;
using contenttest::ContentPanel;
using contenttest::TempContent;
using nlohmann::json;

// Covers the loader broadly: plain and enum fields, references by id, by child path and by object
// with type, bound calls with and without arguments, prefab instances and overrides. It must load
// without a single error, or a report on a mutated text would say nothing about the mutation.
// row1/Label and Badge/ContentGauge.count reach into prefab files the fixture writes, so the two
// change together.
const char* kSeedScene = R"({ "objects": [
  { "id": "manager", "name": "Manager", "components": [ { "type": "ContentReceiver" } ] },
  { "id": "gauge", "name": "Gauge", "active": true, "transform": { "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [1, 1, 1] },
    "components": [ { "type": "ContentGauge", "fields": { "on": true, "count": 3, "speed": 1.5, "label": "km/h",
      "tint": "#FF8000", "size": [2, 1], "offset": [0, 1, 0], "turn": [0, 0, 0, 1], "weather": "Rain",
      "stops": [1, 2, 3], "names": ["a", "b"], "points": [[0, 0, 0], [1, 1, 1]], "grid": [[1], [2, 3]] } } ] },
  { "id": "needle", "name": "Needle", "parent": "gauge", "components": [ { "type": "ContentGauge", "fields": { "tint": [1, 0, 0, 1] } } ] },
  { "id": "linker", "name": "Linker", "components": [ { "type": "ContentLinker", "fields": {
      "target": "gauge", "gauge": "gauge/Needle", "pivot": "needle", "anyBehaviour": { "object": "manager", "type": "ContentReceiver" },
      "stations": ["gauge", null, "row1/Label"], "gauges": [ { "object": "needle", "type": "ContentGauge" }, "gauge" ] } } ] },
  { "id": "list", "name": "List" },
  { "prefab": "Row", "id": "row1", "parent": "list", "name": "Row 1", "overrides": {
      "Label/ContentGauge.label": "First", "Badge/ContentGauge.count": 4, "Label/active": false,
      "ContentPanel.onClick": [ { "target": "manager", "type": "ContentReceiver", "method": "SetCount", "arg": 1 } ] } },
  { "prefab": "Row", "id": "row2", "parent": "list", "transform": { "position": [0, -100, 0] } },
  { "id": "button", "name": "Button", "components": [ { "type": "ContentPanel", "fields": {
      "onClick": [ { "target": "manager", "type": "ContentReceiver", "method": "Ping" },
                   { "target": "manager", "type": "ContentReceiver", "method": "SetLabel", "arg": "go" },
                   { "target": "manager", "type": "ContentReceiver", "method": "SetFlag", "arg": false } ],
      "onChange": { "target": "manager", "type": "ContentReceiver", "method": "SetSpeed", "dynamic": true } } } ] }
] })";

// Turns a seed into one damaged text. All choices come from rng_, so the same seed gives the same
// text under the same compiler and standard library, and adding, removing or reordering a pick
// changes what the seeds stand for.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : rng_(seed) {}

    std::string mutate(std::string text) {
        const int rounds = 1 + pick(3);
        for (int i = 0; i < rounds; ++i) {
            // The numbers 4, 5 and 6 all fall to the default, so on average three rounds in seven
            // edit the structure.
            switch (pick(7)) {
                case 0: flipByte(text); break;
                case 1: text.resize(pick(text.size() + 1)); break;
                case 2: deleteSpan(text); break;
                case 3: insertToken(text); break;
                default: editStructure(text); break;
            }
        }
        return text;
    }

private:
    // Returns 0 to n - 1. For n = 0 it returns 0, as n - 1 would wrap to the largest size_t; 0 is
    // no valid index then, so callers check for an empty container before they index it.
    size_t pick(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    void flipByte(std::string& text) {
        if (text.empty()) return;
        static const std::string interesting = "{}[]\",:\\ 0-.e/#~\x7f\x80\xff";
        text[pick(text.size())] = pick(2) ? interesting[pick(interesting.size())] : static_cast<char>(pick(256));
    }
    void deleteSpan(std::string& text) {
        if (text.empty()) return;
        const size_t at = pick(text.size());
        // erase stops at the end of the text: with 3 bytes left, a length of 24 removes 3.
        text.erase(at, 1 + pick(24));
    }
    void insertToken(std::string& text) {
        // Besides brackets and literals: a number beyond double, an integer beyond 64 bits, an
        // escaped zero character, half a surrogate pair, and two references, one that resolves in
        // the seed scene and one that does not.
        static const char* tokens[] = {"null", "[", "{", "\"", ",", "-1e999", "\"row1\"", "\\u0000", "\"\\ud800\"",
                                       "99999999999999999999", "[[[[", "}", "]", "true", "\"manager/Nope\""};
        text.insert(pick(text.size() + 1), tokens[pick(std::size(tokens))]);
    }

    // Edits a parsed copy, so that the semantic checks rather than the parser meet the damage.
    void editStructure(std::string& text) {
        // With exceptions off, unparsable text gives a discarded value instead of a throw. An
        // earlier round may have broken the text, and then a byte is changed instead.
        json doc = json::parse(text, nullptr, false);
        if (doc.is_discarded()) return flipByte(text);
        // Pointers into doc. An edit can leave some of them dangling, so only one edit is made per
        // parse.
        std::vector<json*> nodes;
        collect(doc, nodes, 0);
        json& node = *nodes[pick(nodes.size())];
        // Values that parse and often nearly fit: 2147483648 is one past the 32-bit int maximum,
        // 1e308 exceeds a float, the entry for prefab Badge repeats the id gauge, and Ping is not
        // among ContentPanel's methods.
        static const json replacements[] = {
            nullptr, true, 0, -1, 2147483648LL, 1.5, 1e308, "", "row1", "manager/Label", "#FF00FF", "Fog", "Row",
            json::array(), json{1, 2, 3}, json{0.1, 0.2, 0.3, 0.4}, json::object(), json{{"object", "manager"}},
            json{{"target", "button"}, {"type", "ContentPanel"}, {"method", "Ping"}}, json{{"prefab", "Row"}},
            json{{"prefab", "Badge"}, {"id", "gauge"}}};
        switch (pick(4)) {
            case 0: node = replacements[pick(std::size(replacements))]; break;
            case 1:  // drop a key or an element
                if (node.is_object() && !node.empty()) {
                    auto it = node.begin();
                    std::advance(it, pick(node.size()));
                    node.erase(it);
                } else if (node.is_array() && !node.empty()) {
                    node.erase(node.begin() + static_cast<long>(pick(node.size())));
                }
                break;
            case 2:  // duplicate an element: duplicate ids, doubled components
                if (node.is_array() && !node.empty()) node.push_back(json(node[pick(node.size())]));
                break;
            default: {  // swap with another node: values land where another type was expected
                json& other = *nodes[pick(nodes.size())];
                // contains compares addresses, not values. Swapping a node with one inside it
                // would move a value into itself, so such pairs are left alone and the round only
                // rewrites the layout.
                if (&other != &node && !contains(node, other) && !contains(other, node)) std::swap(node, other);
            }
        }
        text = doc.dump(pick(2) ? -1 : 2);
    }
    // Lists a node before its children, the root included, so the list is not empty. Nodes at
    // depth 33 are still listed, but their children are not.
    static void collect(json& node, std::vector<json*>& out, int depth) {
        out.push_back(&node);
        if (depth > 32 || !node.is_structured()) return;
        for (auto& child : node) collect(child, out, depth + 1);
    }
    static bool contains(const json& outer, const json& inner) {
        if (&outer == &inner) return true;
        if (!outer.is_structured()) return false;
        for (const auto& child : outer)
            if (contains(child, inner)) return true;
        return false;
    }

    std::mt19937 rng_;
};

class ContentFuzzTest : public ::testing::Test {
protected:
    // Row nests Badge, so one instance of it in a scene draws on two prefab files, and Icon refers
    // to an id within its own prefab.
    void SetUp() override {
        content.write("prefabs/Row.json", R"({ "objects": [
            { "id": "row", "name": "Row", "components": [ { "type": "ContentPanel" } ] },
            { "id": "label", "name": "Label", "parent": "row", "components": [ { "type": "ContentGauge", "fields": { "label": "?" } } ] },
            { "name": "Icon", "parent": "row", "components": [ { "type": "ContentLinker", "fields": { "target": "label" } } ] },
            { "prefab": "Badge", "parent": "row", "overrides": { "ContentGauge.label": "row badge" } }
        ] })");
        content.write("prefabs/Badge.json", R"({ "objects": [ { "name": "Badge", "components": [ { "type": "ContentGauge" } ] } ] })");
    }

    // The game's path: a scene factory builds the text, the scene activates, a frame runs and
    // every binding is called.
    void loadLive(const std::string& text) {
        // The factory holds text by reference, so it is good only during this call; each call
        // registers Fuzz again before it loads.
        world.engine.scenes().registerScene("Fuzz", [&](Engine& engine) {
            ContentReport report;
            auto doc = JsonDocument::fromText("fuzz.json", text, report);
            if (!doc) return;
            PrefabLibrary prefabs(content.prefabDir());
            ContentLoader(engine, prefabs, report).buildScene(*doc);
        });
        world.engine.scenes().loadNow("Fuzz");
        world.step();
        for (SceneObject* o : world.engine.objects())
            for (auto* panel : o->GetComponents<ContentPanel>()) {
                for (const BoundCall& call : panel->onClick) invoke(call);
                // Supplies the value for a dynamic binding such as the button's SetSpeed. Panels
                // whose onChange was not set, as in the Row prefab, are invoked too.
                invoke(panel->onChange, MethodArg(0.5f));
            }
    }

    // Declared before world and therefore destroyed after it, so the folder outlives the engine.
    TempContent content;
    test::TestWorld world;
};

TEST_F(ContentFuzzTest, MutatedScenesLoadOrReportButNeverCrash) {
    ASSERT_TRUE(contenttest::buildText(world.engine, kSeedScene, content.prefabDir(), "fuzz.json").report.ok())
        << contenttest::buildText(world.engine, kSeedScene, content.prefabDir(), "fuzz.json").report.text();
    // The sanitizer build is unoptimised and several times slower: fewer cases keep it quick.
#if defined(__SANITIZE_ADDRESS__)
    const int defaultCases = 1000;
#else
    const int defaultCases = 4000;
#endif
    const char* env = std::getenv("TSIM_FUZZ_CASES");
    // atoi gives 0 for text that is no number; no case runs then and the last check fails, as 0 is
    // not above 0.
    const int cases = env ? std::atoi(env) : defaultCases;
    const uint32_t baseSeed = 20261222;
    int reported = 0;
    for (int i = 0; i < cases; ++i) {
        // Case i uses baseSeed + i, so a seed from a failure message recreates its text through
        // Mutator without the cases before it.
        const uint32_t seed = baseSeed + static_cast<uint32_t>(i);
        const std::string text = Mutator(seed).mutate(kSeedScene);
        Built built;
        ASSERT_NO_THROW(built = contenttest::buildText(world.engine, text, content.prefabDir(), "fuzz.json"))
            << "seed " << seed << "\n" << text;
        if (!built.report.ok()) ++reported;
        for (const ContentError& e : built.report.errors()) {
            ASSERT_FALSE(e.message.empty()) << "seed " << seed;
            ASSERT_FALSE(e.file.empty()) << "seed " << seed << ": " << e.toString();
            ASSERT_TRUE(e.file == "fuzz.json" || e.line == 0 || e.file.find("prefabs/") != std::string::npos)
                << e.toString();
        }
        // Either it loads, or it says why: a text that does not parse builds nothing and is reported.
        if (!built.parsed) {
            ASSERT_FALSE(built.report.ok()) << "seed " << seed << "\n" << text;
            ASSERT_TRUE(built.objects.empty()) << "seed " << seed;
        }
        // One case in ten, starting with i = 0, also runs live: 400 of 4000. Texts that do not
        // parse or that report errors take this path too.
        if (i % 10 == 0) {
            ASSERT_NO_THROW(loadLive(text)) << "seed " << seed << "\n" << text;
        }
    }
    // The mutations must mostly break something, or they test nothing.
    EXPECT_GT(reported, cases / 2);
}

}  // namespace
}  // namespace tsim
