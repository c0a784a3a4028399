// Saved data outlives every version of the game: each key must keep its name, its type and its
// limits, and a player's save from before must load exactly as it was written. The files in
// saves/ were made by the game before its keys were typed: key_table.txt lists every declared
// key's limits as that version held them, and campaign.sqlite is the save a whole campaign left
// (campaign.txt is its `prefs dump`).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <variant>

#include "platform/core/Log.h"
#include "platform/store/PrefLimits.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TempDir.h"
#include "state/PrefKeys.h"
#include "state/SavedValueLimits.h"

namespace tsim::test {
namespace {

const std::string kSaves = std::string(TSIM_SOURCE_DIR) + "/tests/state/saves/";

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string format(const char* spec, double a, double b = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, spec, a, b);
    return buf;
}

// A limit as key_table.txt writes it: "TRAIN_1_BRAKE int 1 10000 else 5".
std::string tableLine(const PrefLimit& l) {
    static constexpr const char* kTypes[] = {"int", "float", "string"};
    std::string line = l.key + " " + kTypes[static_cast<int>(l.type)];
    line += l.type == PrefLimit::Type::String ? " " + std::to_string(l.maxLength) : format(" %.9g %.9g", l.lo, l.hi);
    if (l.fallback) {
        if (const int32_t* i = std::get_if<int32_t>(&*l.fallback)) line += " else " + std::to_string(*i);
        if (const float* f = std::get_if<float>(&*l.fallback)) line += format(" else %.9g", *f);
    }
    return line;
}

// A value as `prefs dump` writes it: "int 4", "float 3786.43335", "string \"Monday\"".
std::string dumpText(const PrefValue& v) {
    if (const int32_t* i = std::get_if<int32_t>(&v)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) return format("float %.9g", *f);
    return "string \"" + std::get<std::string>(v) + "\"";
}

TEST(SavedKeys, EveryDeclaredKeyKeepsTheNameTypeAndLimitsSavesWereWrittenWith) {
    std::vector<PrefLimit> limits = SavedValueLimits::all();
    std::sort(limits.begin(), limits.end(), [](const PrefLimit& a, const PrefLimit& b) { return a.key < b.key; });
    std::vector<std::string> now;
    for (const PrefLimit& l : limits) now.push_back(tableLine(l));
    const std::vector<std::string> before = linesOf(kSaves + "key_table.txt");
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(now, before);
}

TEST(SavedKeys, ASaveWrittenBeforeTheKeysWereTypedLoadsAsItWasWritten) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    std::filesystem::copy_file(kSaves + "campaign.sqlite", path);
    std::vector<std::string> warnings;
    log::setSink([&](log::Level level, const std::string& m) {
        if (level != log::Level::Info) warnings.push_back(m);
    });
    SavedValueLimits::install();
    ASSERT_TRUE(PrefStore::openFile(path));
    EXPECT_TRUE(warnings.empty()) << warnings.front();  // nothing in it needed mending
    EXPECT_TRUE(PrefStore::startupNotice().empty());

    std::vector<std::string> loaded;
    std::map<std::string, std::string> byName;
    for (const PrefEntry& e : PrefStore::entries()) {
        loaded.push_back(e.key + " = " + dumpText(e.value));
        byName[e.key] = dumpText(e.value);
    }
    EXPECT_EQ(loaded, linesOf(kSaves + "campaign.txt"));

    // The typed names read what the old names held, each as its own type.
    const struct {
        const char* name;
        std::function<std::string()> read;
    } reads[] = {
        {"TOTAL_XP", [] { return dumpText(PrefStore::GetInt(keys::TOTAL_XP)); }},
        {"SELECTED_TRAIN", [] { return dumpText(PrefStore::GetInt(keys::SELECTED_TRAIN)); }},
        {"FREECOIN_ENABLE_TIME_2", [] { return dumpText(PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME_2)); }},
        {"ACCEPT_DAY", [] { return dumpText(PrefStore::GetString(keys::ACCEPT_DAY)); }},
        {"EXIT_TIME", [] { return dumpText(PrefStore::GetString(keys::EXIT_TIME)); }},
        {"TRAIN_4_BUY", [] { return dumpText(PrefStore::GetInt(keys::trainBuy(4))); }},
        {"TRAIN_1_Quest_Total_Drive_sec", [] { return dumpText(PrefStore::GetInt(keys::trainQuestTotalDriveSec(1))); }},
        {"TRAIN_1_Quest_Horn", [] { return dumpText(PrefStore::GetInt(keys::trainQuestHorn(1))); }},
        {"LVL_5_NeedStar", [] { return dumpText(PrefStore::GetInt(keys::lvlNeedStar(5))); }},
        {"QUEST_0_ACCEPET", [] { return dumpText(PrefStore::GetInt(keys::questAccepet(0))); }},
        {"LEDGER_LAST_4", [] { return dumpText(PrefStore::GetString(keys::ledgerLast(4))); }},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(byName.count(r.name)) << "the save has no such key";
        EXPECT_EQ(r.read(), byName[r.name]);
    }
    log::setSink(nullptr);
}

TEST(SavedKeys, EveryKeyAWholeCampaignSavedHasALimit) {
    // campaign.txt is every key a campaign left: a key the game writes without a limit escapes
    // the store's check of damaged data.
    std::vector<PrefLimit> limits = SavedValueLimits::all();
    for (const std::string& line : linesOf(kSaves + "campaign.txt")) {
        const std::string key = line.substr(0, line.find(" = "));
        EXPECT_TRUE(std::any_of(limits.begin(), limits.end(), [&](const PrefLimit& l) { return l.key == key; }))
            << key << " has no limit";
    }
}

TEST(SavedKeys, APatternsLongestNameFitsAKeyName) {
    // The longest patterned names, at the largest index each pattern takes.
    for (const IntKey& key : {keys::trainQuestTotalDriveSec(4), keys::trainQuestRouteComplete(4), keys::levelFreeEntry(11),
                              keys::questAccepet(67)})
        EXPECT_LE(key.name().size(), KeyName::kLongest) << key;
    EXPECT_THROW(KeyName::joined(std::string(KeyName::kLongest, 'x'), 1, ""), std::length_error);
}

}  // namespace
}  // namespace tsim::test
