// The check of saved values against their keys' limits: a value that does not fit is replaced
// by the nearest sound one, reported once, and written back by the next commit.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/store/MemoryPrefBackend.h"
#include "platform/store/PrefLimits.h"
#include "platform/store/PrefStore.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(PrefLimitTest, EachValueIsKeptOrReplacedByTheNearestSoundOne) {
    const PrefLimit level = PrefLimit::integer("L", 0, 11);
    const PrefLimit train = PrefLimit::integer("T", 1, 4);
    const PrefLimit timer = PrefLimit::real("F", 0, 1800);
    const PrefLimit day = PrefLimit::text("S", 16);
    struct Case {
        const PrefLimit& limit;
        PrefValue held;
        std::optional<PrefValue> expected;  // none: the value is sound
    };
    const Case cases[] = {
        {level, int32_t{0}, std::nullopt},
        {level, int32_t{11}, std::nullopt},
        {level, int32_t{12}, int32_t{11}},
        {level, int32_t{INT_MAX}, int32_t{11}},
        {level, int32_t{INT_MIN}, int32_t{0}},
        {level, 3.7f, int32_t{3}},            // a number of the other kind is converted
        {level, kNaN, int32_t{0}},
        {level, kInf, int32_t{11}},
        {level, -kInf, int32_t{0}},
        {level, std::string("5"), int32_t{0}},  // a text is no number: the absent value
        {train, std::string(""), int32_t{1}},   // ... kept inside the range
        {train, int32_t{0}, int32_t{1}},
        {timer, 1800.0f, std::nullopt},
        {timer, int32_t{300}, 300.0f},
        {timer, kNaN, 0.0f},
        {timer, kInf, 1800.0f},
        {timer, -std::numeric_limits<float>::max(), 0.0f},
        {timer, std::string("x"), 0.0f},
        {day, std::string("Monday"), std::nullopt},
        {day, std::string(16, 'x'), std::nullopt},
        {day, std::string(17, 'x'), std::string()},
        {day, std::string(1 << 20, 'x'), std::string()},
        {day, std::string("Mon\0day", 7), std::string()},
        {day, int32_t{7}, std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit.key + " holding " + describeValue(c.held));
        const std::optional<PrefValue> repaired = c.limit.repair(c.held);
        ASSERT_EQ(repaired.has_value(), c.expected.has_value());
        if (repaired) EXPECT_EQ(*repaired, *c.expected) << describeValue(*repaired);
    }
}

class PrefStoreLimitsTest : public ::testing::Test {
protected:
    void SetUp() override { memory = &PrefStore::useMemory(); }
    void TearDown() override {
        PrefStore::setLimits({});
        PrefStore::useMemory();
    }

    // A store as a damaged file would bring it: values committed past the store's checks.
    void storeHolds(const std::vector<PrefEntry>& entries) {
        std::string error;
        ASSERT_TRUE(memory->commit(entries, error)) << error;
    }

    const std::vector<PrefLimit> limits = {PrefLimit::integer("TOTAL_XP", 0, 1'000'000'000),
                                           PrefLimit::real("FREECOIN_ENABLE_TIME", 0, 1800), PrefLimit::text("ACCEPT_DAY", 16)};
    test::TestWorld world;  // captures the log
    MemoryPrefBackend* memory = nullptr;
};

TEST_F(PrefStoreLimitsTest, ABadValueIsReportedOnceReplacedAndWrittenBack) {
    storeHolds({{"TOTAL_XP", int32_t{INT_MAX}}, {"FREECOIN_ENABLE_TIME", kNaN}, {"ACCEPT_DAY", std::string("Friday")},
                {"UNKNOWN", std::string(1 << 20, 'x')}});
    PrefStore::setLimits(limits);
    EXPECT_TRUE(world.warnings.empty()) << "the store has not read the damage yet";
    ASSERT_TRUE(PrefStore::reopen());  // as the next start finds the store

    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 1'000'000'000);
    EXPECT_EQ(PrefStore::Named::GetFloat("FREECOIN_ENABLE_TIME", 5), 0.0f);
    EXPECT_EQ(PrefStore::Named::GetString("ACCEPT_DAY"), "Friday") << "a sound value is left alone";
    EXPECT_EQ(PrefStore::Named::GetString("UNKNOWN").size(), 1u << 20) << "a key without limits keeps what it holds";
    ASSERT_EQ(world.warnings.size(), 2u);
    EXPECT_NE(world.warnings[0].find("\"TOTAL_XP\" held the integer 2147483647"), std::string::npos) << world.warnings[0];
    EXPECT_NE(world.warnings[1].find("\"FREECOIN_ENABLE_TIME\" held the number NaN"), std::string::npos) << world.warnings[1];

    // The sound values reach the backend with the next commit, so the next start reports nothing.
    ASSERT_TRUE(PrefStore::commit());
    EXPECT_EQ(std::get<int32_t>(memory->committed().at("TOTAL_XP")), 1'000'000'000);
    world.warnings.clear();
    ASSERT_TRUE(PrefStore::reopen());
    EXPECT_TRUE(world.warnings.empty());
}

TEST_F(PrefStoreLimitsTest, LimitsSetOnAnOpenStoreCheckItAtOnce) {
    storeHolds({{"ACCEPT_DAY", int32_t{3}}});
    ASSERT_TRUE(PrefStore::reopen());
    EXPECT_EQ(PrefStore::setLimits(limits), 1u);
    EXPECT_EQ(PrefStore::Named::GetString("ACCEPT_DAY", "?"), "");
    EXPECT_EQ(PrefStore::pendingChanges(), 1u);
}

}  // namespace
}  // namespace tsim
