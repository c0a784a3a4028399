#include <gtest/gtest.h>

#include <string>

#include "platform/device/SettingsLoader.h"

namespace tsim {
namespace {

// Looks for a part of the message, so tests can fix the file and line without tying themselves to
// the rest of the wording.
bool mentions(const std::vector<std::string>& problems, const std::string& what) {
    for (const auto& p : problems)
        if (p.find(what) != std::string::npos) return true;
    return false;
}

// Used as the message of a failed check. The test for ok comes first because front() must not be
// called on an empty list.
std::string firstProblem(const LoadedSettings& s) { return s.report.ok() ? "" : s.report.errors().front().toString(); }

TEST(SettingsLoaderTest, TheShippedSettingsLoadCleanly) {
    // Reads the real file from the source tree, so an edit that makes it invalid fails here.
    const LoadedSettings s = SettingsLoader::load(std::string(TSIM_SOURCE_DIR) + "/content/settings.json");
    EXPECT_TRUE(s.report.ok()) << firstProblem(s);
    EXPECT_EQ(s.info.ads.appKey, "5fa2c91e");
    EXPECT_FALSE(s.info.identifier.empty());
    // The address is built by plain joining, which is why a page base has to end in a character
    // such as ? that lets a parameter follow.
    EXPECT_EQ(s.info.storePageAddress(), s.info.storePageBase + "id=" + s.info.identifier);
}

TEST(SettingsLoaderTest, EveryKeyIsRead) {
    const LoadedSettings s = SettingsLoader::parse(R"({
        "identifier": "com.example.trains", "productName": "Test Trains", "companyName": "Acme & Sons",
        "storePage": "https://store.example/app?", "developerPage": "https://store.example/dev?lang=en&",
        "ads": {"appKey": "abc123", "bannerFill": 0.25, "interstitialFill": 0.5, "rewardedFill": 0,
                "loadSeconds": 2, "retrySeconds": 3, "interstitialSeconds": 4, "rewardedSeconds": 30,
                "seed": 99, "demandOnlyInstances": ["0", "7"],
                "interstitialPolicy": {"firstAfterCompletedDrives": 5, "quietFirstSeconds": 120, "minSecondsBetween": 60,
                                       "noneOnPause": false, "mostPerFailureRun": 0}}})",
                                                   "test.json");
    EXPECT_TRUE(s.report.ok()) << firstProblem(s);
    const AppInfo& i = s.info;
    EXPECT_EQ(i.productName, "Test Trains");
    EXPECT_EQ(i.storePageAddress(), "https://store.example/app?id=com.example.trains");
    EXPECT_EQ(i.developerPageAddress(), "https://store.example/dev?lang=en&id=Acme%20%26%20Sons");
    EXPECT_EQ(i.linkAllowList(), (std::vector<std::string>{i.storePageAddress(), i.developerPageAddress()}));
    EXPECT_EQ(i.ads.appKey, "abc123");
    EXPECT_DOUBLE_EQ(i.ads.bannerFill, 0.25);
    EXPECT_DOUBLE_EQ(i.ads.interstitialFill, 0.5);
    EXPECT_DOUBLE_EQ(i.ads.rewardedFill, 0);
    EXPECT_DOUBLE_EQ(i.ads.loadSeconds, 2);
    EXPECT_DOUBLE_EQ(i.ads.retrySeconds, 3);
    EXPECT_DOUBLE_EQ(i.ads.interstitialSeconds, 4);
    EXPECT_DOUBLE_EQ(i.ads.rewardedSeconds, 30);
    EXPECT_EQ(i.ads.seed, 99u);
    EXPECT_EQ(i.ads.demandOnlyInstances, (std::vector<std::string>{"0", "7"}));
    const InterstitialPolicy& p = i.ads.interstitialPolicy;
    EXPECT_EQ(p.firstAfterCompletedDrives, 5);
    EXPECT_DOUBLE_EQ(p.quietFirstSeconds, 120);
    EXPECT_DOUBLE_EQ(p.minSecondsBetween, 60);
    EXPECT_FALSE(p.noneOnPause);
    EXPECT_EQ(p.mostPerFailureRun, 0);
}

TEST(SettingsLoaderTest, AFileThatCannotBeUsedGivesTheDefaultsAndSaysWhy) {
    const AppInfo defaults;
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"broken JSON", "{\"identifier\": \"a\",\n \"ads\": {", "settings.json:2:"},
        {"a missing comma", "{\"identifier\": \"a\"\n \"productName\": \"b\"}", "settings.json:2:"},
        {"empty file", "", "settings.json:1:1: "},
        {"not an object", "[1, 2]", "settings.json:1:1: must hold a JSON object"},
    };
    for (const Case& c : cases) {
        const LoadedSettings s = SettingsLoader::parse(c.text, "settings.json");
        ASSERT_EQ(s.problems().size(), 1u) << c.what;
        EXPECT_TRUE(mentions(s.problems(), c.expected)) << firstProblem(s);
        // Two of the texts hold a readable identifier "a" ahead of the error. It must not be kept,
        // because a file that fails to parse is dropped as a whole.
        EXPECT_EQ(s.info.identifier, defaults.identifier) << c.what;
        EXPECT_EQ(s.info.ads.appKey, AdSettings::kDefaultAppKey) << c.what;
    }

    const LoadedSettings missing = SettingsLoader::load("/nonexistent/settings.json");
    ASSERT_EQ(missing.problems().size(), 1u);
    EXPECT_TRUE(mentions(missing.problems(), "/nonexistent/settings.json: cannot be read"));
}

TEST(SettingsLoaderTest, AFileWithoutAnIdentifierSaysSoAndKeepsTheRest) {
    const LoadedSettings s = SettingsLoader::parse("{\n  \"productName\": \"Rails\"\n}", "s.json");
    ASSERT_EQ(s.problems().size(), 1u);
    EXPECT_TRUE(mentions(s.problems(), "s.json:1:1: identifier: missing")) << firstProblem(s);
    EXPECT_EQ(s.info.identifier, AppInfo{}.identifier);
    EXPECT_EQ(s.info.productName, "Rails");
}

TEST(SettingsLoaderTest, ABadValueIsNamedAndOnlyThatValueFallsBack) {
    const AppInfo d;
    struct Case {
        std::string json;
        std::string key;
    };
    const Case cases[] = {
        {R"({"identifier": 5})", "identifier"},
        {R"({"identifier": "../../etc"})", "identifier"},
        {R"({"identifier": ""})", "identifier"},
        {R"({"productName": "two\nlines"})", "productName"},
        {R"({"companyName": ""})", "companyName"},
        {R"({"storePage": "http://plain.example/app?"})", "storePage"},
        {R"({"storePage": "https://store.example/app"})", "storePage"},
        {R"({"developerPage": "https://store.example/a b?"})", "developerPage"},
        {R"({"ads": []})", "ads"},
        {R"({"ads": {"appKey": ""}})", "ads.appKey"},
        {R"({"ads": {"appKey": "5fa2-c91e"}})", "ads.appKey"},
        {R"({"ads": {"bannerFill": 1.5}})", "ads.bannerFill"},
        {R"({"ads": {"interstitialFill": -0.1}})", "ads.interstitialFill"},
        {R"({"ads": {"rewardedFill": "half"}})", "ads.rewardedFill"},
        {R"({"ads": {"loadSeconds": -1}})", "ads.loadSeconds"},
        {R"({"ads": {"rewardedSeconds": 1e9}})", "ads.rewardedSeconds"},
        {R"({"ads": {"seed": -3}})", "ads.seed"},
        {R"({"ads": {"seed": 1.5}})", "ads.seed"},
        {R"({"ads": {"demandOnlyInstances": ["0", ""]}})", "ads.demandOnlyInstances"},
        {R"({"ads": {"demandOnlyInstances": "0"}})", "ads.demandOnlyInstances"},
        {R"({"identifer": "typo"})", "identifer"},
        {R"({"ads": {"fill": 1}})", "ads.fill"},
        {R"({"ads": {"interstitialPolicy": 3}})", "ads.interstitialPolicy"},
        {R"({"ads": {"interstitialPolicy": {"firstAfterCompletedDrives": 2.5}}})", "ads.interstitialPolicy.firstAfterCompletedDrives"},
        {R"({"ads": {"interstitialPolicy": {"firstAfterCompletedDrives": -1}}})", "ads.interstitialPolicy.firstAfterCompletedDrives"},
        {R"({"ads": {"interstitialPolicy": {"quietFirstSeconds": -60}}})", "ads.interstitialPolicy.quietFirstSeconds"},
        {R"({"ads": {"interstitialPolicy": {"minSecondsBetween": "3 min"}}})", "ads.interstitialPolicy.minSecondsBetween"},
        {R"({"ads": {"interstitialPolicy": {"noneOnPause": 1}}})", "ads.interstitialPolicy.noneOnPause"},
        {R"({"ads": {"interstitialPolicy": {"mostPerFailureRun": 1e12}}})", "ads.interstitialPolicy.mostPerFailureRun"},
        {R"({"ads": {"interstitialPolicy": {"gap": 1}}})", "ads.interstitialPolicy.gap"},
    };
    for (const Case& c : cases) {
        // Every file names its identifier; the cases about it bring their own.
        const std::string text = c.key == "identifier" ? c.json : "{\"identifier\": \"" + d.identifier + "\", " + c.json.substr(1);
        const LoadedSettings s = SettingsLoader::parse(text, "s.json");
        ASSERT_EQ(s.problems().size(), 1u) << text;
        const ContentError& e = s.report.errors().front();
        EXPECT_EQ(e.file, "s.json");
        EXPECT_EQ(e.field, c.key);
        EXPECT_EQ(e.line, 1) << e.toString();
        EXPECT_GT(e.column, 1) << e.toString();
        EXPECT_EQ(s.info.productName, d.productName) << c.json;
        EXPECT_EQ(s.info.companyName, d.companyName) << c.json;
        EXPECT_EQ(s.info.identifier, d.identifier) << c.json;
        EXPECT_EQ(s.info.storePageBase, d.storePageBase) << c.json;
        EXPECT_EQ(s.info.ads.appKey, d.ads.appKey) << c.json;
        EXPECT_DOUBLE_EQ(s.info.ads.bannerFill, d.ads.bannerFill) << c.json;
        EXPECT_EQ(s.info.ads.seed, d.ads.seed) << c.json;
        EXPECT_EQ(s.info.ads.demandOnlyInstances, d.ads.demandOnlyInstances) << c.json;
        const InterstitialPolicy& p = s.info.ads.interstitialPolicy;
        EXPECT_EQ(p.firstAfterCompletedDrives, d.ads.interstitialPolicy.firstAfterCompletedDrives) << c.json;
        EXPECT_DOUBLE_EQ(p.quietFirstSeconds, d.ads.interstitialPolicy.quietFirstSeconds) << c.json;
        EXPECT_EQ(p.noneOnPause, d.ads.interstitialPolicy.noneOnPause) << c.json;
    }

    // Good values beside a bad one are kept.
    const LoadedSettings mixed = SettingsLoader::parse(R"({"identifier": "a.b", "productName": "Kept", "ads": {"bannerFill": 2, "seed": 5}})", "s.json");
    ASSERT_EQ(mixed.problems().size(), 1u);
    EXPECT_EQ(mixed.info.productName, "Kept");
    EXPECT_EQ(mixed.info.ads.seed, 5u);
    EXPECT_DOUBLE_EQ(mixed.info.ads.bannerFill, d.ads.bannerFill);
}

}  // namespace
}  // namespace tsim
