#include <gtest/gtest.h>

#include <sstream>

#include "platform/content/ContentTestSupport.h"
#include "platform/content/ContentValidator.h"

namespace tsim {
namespace {

using contenttest::TempContent;

// Output and errors are kept apart because the tests check which stream a text went to, and that
// the other one stayed empty.
struct Outcome {
    int status;
    std::string out, err;
};

Outcome validate(const std::string& dir) {
    std::ostringstream out, err;
    const int status = ContentValidator(dir).run(out, err);
    return {status, out.str(), err.str()};
}

// A small but complete folder: two scenes, a prefab with an override and bindings.
void writeGoodContent(const TempContent& c) {
    // Row needs both its panel and its label, since the overrides in Menu address them by name.
    // Changing the number of objects here also changes the total of 10 that the summary test
    // expects.
    c.write("prefabs/Row.json", R"({ "objects": [
        { "id": "row", "name": "Row", "components": [ { "type": "ContentPanel" } ] },
        { "name": "Label", "parent": "row", "components": [ { "type": "ContentGauge", "fields": { "label": "?" } } ] }
    ] })");
    c.write("scenes/Menu.json", R"({ "objects": [
        { "id": "manager", "name": "Manager", "components": [ { "type": "ContentReceiver" } ] },
        { "id": "list", "name": "List" },
        { "prefab": "Row", "id": "row1", "parent": "list", "overrides": { "Label/ContentGauge.label": "One",
            "ContentPanel.onClick": [ { "target": "manager", "type": "ContentReceiver", "method": "SetCount", "arg": 1 } ] } },
        { "prefab": "Row", "id": "row2", "parent": "list", "overrides": { "Label/ContentGauge.label": "Two" } }
    ] })");
    c.write("scenes/Level.json", R"({ "objects": [
        { "id": "train", "name": "Train", "components": [ { "type": "ContentGauge", "fields": { "speed": 12.5 } } ] },
        { "id": "camera", "name": "Camera", "components": [ { "type": "ContentLinker", "fields": { "target": "train" } } ] }
    ] })");
}

TEST(ContentValidate, AGoodFolderPassesWithAOneLineSummaryAndRunsNoBehaviour) {
    TempContent c;
    writeGoodContent(c);
    // The counter is static and shared with other tests in the same process, so it is compared
    // with its earlier value and not with 0.
    const int awakeBefore = contenttest::ContentGauge::awakenings;
    const Outcome run = validate(c.dir());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Row itself (2), Menu (2 + 2 rows of 2), Level (2).
    EXPECT_EQ(run.out, "content OK: 2 scenes, 1 prefab, 10 objects in " + c.dir() + "\n");
    EXPECT_EQ(contenttest::ContentGauge::awakenings, awakeBefore);
}

TEST(ContentValidate, ABrokenCopyFailsAndListsEveryProblemWithItsPlace) {
    TempContent c;
    writeGoodContent(c);
    // The dangling id is found in the second pass, after the bad value below it, but is listed first.
    c.write("scenes/Level.json", R"({ "objects": [
        { "id": "camera", "name": "Camera", "components": [ { "type": "ContentLinker", "fields": { "target": "trian" } } ] },
        { "id": "train", "name": "Train", "components": [ { "type": "ContentGauge", "fields": { "speed": "fast" } } ] }
    ] })");
    c.write("scenes/Menu.json", "{ \"objects\": [\n  { \"id\": \"manager\" },\n] }");
    c.write("prefabs/Row.json", R"({ "objects": [
        { "id": "row", "name": "Row", "components": [ { "type": "ContentPanl" } ] }
    ] })");
    // The shortest possible cycle: a prefab that contains itself. The validator has to stop and
    // report it instead of expanding it forever.
    c.write("prefabs/Loop.json", R"({ "objects": [ { "prefab": "Loop" } ] })");

    const Outcome run = validate(c.dir());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Listed by path, and within a file by line. The positions point at the offending value, such
    // as column 28 in Loop.json, where the second "Loop" starts. Level.json holds two of the
    // problems, hence 5 in 4 files.
    const std::vector<std::string> expected = {
        c.dir() + "/prefabs/Loop.json:1:28: prefab cycle: Loop -> Loop [at /objects/0/prefab]\n",
        c.dir() + "/prefabs/Row.json:2:65: object \"row\" (Row): unknown component type \"ContentPanl\"",
        c.dir() + "/scenes/Level.json:2:110: object \"camera\" (Camera): ContentLinker.target: dangling id \"trian\"",
        c.dir() + "/scenes/Level.json:3:106: object \"train\" (Train): ContentGauge.speed: wrong value type",
        c.dir() + "/scenes/Menu.json:3:1: syntax error while parsing value - unexpected ']'",
        "5 problems in 4 files\n"};
    size_t from = 0;
    for (const std::string& line : expected) {
        // Each search starts where the previous match was found, which checks the order too. After
        // a miss the start stays put, so the remaining lines are still looked for.
        const size_t at = run.err.find(line, from);
        EXPECT_NE(at, std::string::npos) << line << "\nin:\n" << run.err;
        if (at != std::string::npos) from = at;  // and in this order
    }
}

TEST(ContentValidate, TheSettingsFileIsCheckedLikeEveryContentFile) {
    struct Case {
        const char* what;
        const char* text;
        const char* expected;  // after the folder
    };
    const Case cases[] = {
        {"a syntax error", "{\n  \"identifier\": \"org.example\",\n  \"productName\" \"Trains\"\n}",
         "/settings.json:3:24: syntax error while parsing object separator"},
        {"a bad value", "{\n  \"ads\": { \"bannerFill\": 3 }\n}", "/settings.json:2:26: ads.bannerFill: must be a number from 0 to 1"},
        {"an unknown key", "{ \"identifier\": \"a.b\", \"identifer\": \"x\" }", "/settings.json:1:37: identifer: unknown setting, ignored"},
        {"no identifier", "{ \"productName\": \"Trains\" }", "/settings.json:1:1: identifier: missing"},
    };
    for (const Case& k : cases) {
        TempContent c;
        writeGoodContent(c);
        c.write("settings.json", k.text);
        const Outcome run = validate(c.dir());
        EXPECT_EQ(run.status, 1) << k.what;
        EXPECT_NE(run.err.find(c.dir() + k.expected), std::string::npos) << k.what << ":\n" << run.err;
    }
    TempContent good;
    writeGoodContent(good);
    good.write("settings.json", R"({ "identifier": "a.b", "productName": "Trains" })");
    EXPECT_EQ(validate(good.dir()).status, 0);
}

TEST(ContentValidate, AFolderWithoutScenesIsAnError) {
    TempContent c;
    // Removes the folder itself, because a missing scenes folder is a different situation from an
    // empty one.
    std::filesystem::remove_all(c.path("scenes"));
    const Outcome run = validate(c.dir());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("/scenes: there is no scenes folder here"), std::string::npos) << run.err;
}

TEST(ContentValidate, TheShippedContentIsValid) {
    // Reads the project's own content folder, so editing that content can make this test fail.
    // Component types used there must be registered in the test program, as the validator reports
    // unknown ones.
    const Outcome run = validate(std::string(TSIM_SOURCE_DIR) + "/content");
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
}  // namespace tsim
