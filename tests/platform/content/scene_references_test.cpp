// Every kind of reference a scene makes (an object or component by id, a prefab, a bound call's
// method, a sound or a material by name, a reference the behaviour cannot do without), broken one
// at a time: `train-sim validate` names each with its file, line, column and field, and says it
// once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/content/ContentTestSupport.h"
#include "platform/content/ContentValidator.h"

namespace tsim {
namespace {

using contenttest::TempContent;

// Declares a reference of each policy: needed ones, an optional one, a sound name and a binding.
class ContentNeeds : public Behaviour {
    TSIM_TYPE(ContentNeeds, Behaviour)
public:
    static void describe(TypeInfo& t) {
        t.needed("panel", &ContentNeeds::panel);
        t.needed("gauge", &ContentNeeds::gauge);
        t.needed("stops", &ContentNeeds::stops);
        t.field("extra", &ContentNeeds::extra);
        t.soundName("horn", &ContentNeeds::horn);
        t.materialNames("looks", &ContentNeeds::looks);
        t.field("onPress", &ContentNeeds::onPress);
        t.method("Press", &ContentNeeds::Press);
    }
    void Press() {}

    Ref<SceneObject> panel;
    Ref<contenttest::ContentGauge> gauge;
    std::vector<Ref<SceneObject>> stops;
    Ref<SceneObject> extra;
    std::string horn;
    std::vector<std::string> looks;
    BoundCall onPress;
};
TSIM_REGISTER(ContentNeeds);

struct Row {
    const char* what;
    const char* fields;    // merged over a ContentNeeds that has every needed reference
    const char* instance;  // a fifth line: an instance of the prefab Row, or ""
    std::vector<const char*> fragments;  // of the one problem reported; none: the scene is sound
};

// Line 2 is the object under test, line 5 the prefab instance.
std::string sceneText(const Row& row) {
    nlohmann::json fields = {{"panel", "plain"}, {"gauge", "dial"}, {"stops", {"plain"}}};
    fields.update(nlohmann::json::parse(row.fields));
    return "{ \"objects\": [\n"
           "  { \"id\": \"g\", \"name\": \"G\", \"components\": [ { \"type\": \"ContentNeeds\", \"fields\": " +
           fields.dump() + " } ] },\n" +
           "  { \"id\": \"plain\", \"name\": \"Plain\" },\n" +
           "  { \"id\": \"dial\", \"name\": \"Dial\", \"components\": [ { \"type\": \"ContentGauge\" } ] }" +
           (*row.instance ? ",\n  " + std::string(row.instance) : "") + "\n] }\n";
}

TEST(SceneReferences, EachBrokenReferenceIsReportedOnceWithItsPlaceAndField) {
    const std::vector<Row> rows = {
        {"every reference sound", "{}", "", {}},
        {"an optional reference left out", R"({"extra": null})", "", {}},
        {"a needed object left out", R"({"panel": null})", "",
         {"s.json:2:", "object \"g\" (G): ContentNeeds.panel: is not set", "[at /objects/0/components/0]"}},
        {"a needed component on an object without it", R"({"gauge": "plain"})", "",
         {"s.json:2:", "ContentNeeds.gauge: object \"plain\" (Plain) has no ContentGauge"}},
        {"a dangling id in a needed field", R"({"panel": "nowhere"})", "",
         {"s.json:2:", "ContentNeeds.panel: dangling id \"nowhere\""}},
        {"a value of the wrong kind in a needed field", R"({"panel": 7})", "",
         {"ContentNeeds.panel: wrong value type: expected an object id"}},
        {"a needed array with an element unset", R"({"stops": ["plain", null]})", "",
         {"s.json:2:", "ContentNeeds.stops[1]: is not set"}},
        {"a needed array left empty", R"({"stops": []})", "", {}},
        {"a sound that is not in the sound list", R"({"horn": "hron"})", "",
         {"s.json:2:", "ContentNeeds.horn: no sound named \"hron\""}},
        {"a sound of the list", R"({"horn": "horn"})", "", {}},
        {"a material of the media file", R"({"looks": ["steel"]})", "", {}},
        {"a material the media file does not have", R"({"looks": ["steel", "stel"]})", "",
         {"s.json:2:", "ContentNeeds.looks[1]: no material named \"stel\""}},
        {"a bound call to a method its type lacks", R"({"onPress": {"target": "g", "type": "ContentNeeds", "method": "Honk"}})",
         "", {"s.json:2:", "ContentNeeds.onPress.method: ContentNeeds has no bindable method \"Honk\"; it has Press"}},
        {"a bound call to an object that is not there",
         R"({"onPress": {"target": "gone", "type": "ContentNeeds", "method": "Press"}})", "",
         {"ContentNeeds.onPress.target: dangling id \"gone\""}},
        {"a prefab that is not there", "{}", R"({ "prefab": "Nope", "id": "row1" })",
         {"s.json:5:", "missing prefab \"Nope\""}},
        {"a needed reference inside a prefab instance left unset", "{}", R"({ "prefab": "Row", "id": "row1", "name": "Row 1" })",
         {"s.json:5:", "object \"row1\" (Row 1): Label/ContentNeeds.panel: is not set", "[at /objects/3]"}},
        {"the same reference set by the instance", "{}",
         R"({ "prefab": "Row", "id": "row1", "overrides": { "Label/ContentNeeds.panel": "plain" } })", {}},
        {"a dangling id inside a prefab", "{}", R"({ "prefab": "BrokenRow", "id": "row1" })",
         {"BrokenRow.json:", "ContentNeeds.panel: dangling id \"nowhere\""}},
    };
    TempContent content;
    content.write("sounds.json", R"({ "horn": { "length": 1.4, "model": "horn" } })");
    content.write("routes/media.json", R"({ "materials": { "steel": { "color": [0.5, 0.5, 0.5] } } })");
    // A row whose label needs a panel the prefab leaves to its instance.
    content.write("prefabs/Row.json", R"({ "objects": [
        { "id": "row", "name": "Row", "components": [ { "type": "ContentGauge" } ] },
        { "name": "Label", "parent": "row", "components": [ { "type": "ContentNeeds", "fields": { "gauge": "row" } } ] }
    ] })");
    const std::string brokenRow = R"({ "objects": [
        { "id": "row", "name": "Row", "components": [ { "type": "ContentGauge" } ] },
        { "name": "Label", "parent": "row", "components": [ { "type": "ContentNeeds", "fields": { "gauge": "row", "panel": "nowhere" } } ] }
    ] })";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        content.write("scenes/s.json", sceneText(row));
        // The validator checks every prefab: the broken one is there only for its row.
        if (std::string(row.instance).find("BrokenRow") != std::string::npos)
            content.write("prefabs/BrokenRow.json", brokenRow);
        else
            content.remove("prefabs/BrokenRow.json");
        std::ostringstream out, err;
        const int status = ContentValidator(content.dir()).run(out, err);
        if (row.fragments.empty()) {
            EXPECT_EQ(status, 0) << err.str();
            continue;
        }
        EXPECT_EQ(status, 1);
        // The one problem and the count beneath it.
        std::vector<std::string> lines;
        std::istringstream text(err.str());
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 2u) << err.str();
        for (const char* fragment : row.fragments) EXPECT_NE(lines[0].find(fragment), std::string::npos) << lines[0];
    }
}

}  // namespace
}  // namespace tsim
