// A document parsed ahead is handed to the next reader of its path once; after that, and for a
// file that was broken when parsed ahead, the file on disk is read as always.
#include <gtest/gtest.h>

#include "ContentTestSupport.h"

namespace tsim {
namespace {

TEST(JsonParseAheadTest, TheDocumentParsedAheadIsHandedOutOnceThenTheFileIsReadAgain) {
    contenttest::TempContent content;
    const std::string path = content.write("prefabs/A.json", R"({ "objects": [ { "name": "before" } ] })");
    JsonDocument::parseAhead(path);
    content.write("prefabs/A.json", R"({ "objects": [ { "name": "after" } ] })");

    ContentReport report;
    const auto ahead = JsonDocument::fromFile(path, report);
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->root()["objects"][0]["name"], "before");
    const auto again = JsonDocument::fromFile(path, report);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->root()["objects"][0]["name"], "after");
    EXPECT_TRUE(report.errors().empty()) << report.text();
}

TEST(JsonParseAheadTest, AFileBrokenWhenParsedAheadIsReportedToItsReader) {
    contenttest::TempContent content;
    const std::string path = content.write("prefabs/B.json", R"({ "objects": [ )");
    JsonDocument::parseAhead(path);
    ContentReport report;
    EXPECT_EQ(JsonDocument::fromFile(path, report), nullptr);
    ASSERT_EQ(report.errors().size(), 1u);
    EXPECT_EQ(report.errors()[0].file, path);
}

}  // namespace
}  // namespace tsim
