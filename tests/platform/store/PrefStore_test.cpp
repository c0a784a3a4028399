#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/store/MemoryPrefBackend.h"
#include "platform/store/PrefStore.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// Runs test code inside the frame, at Update or LateUpdate.
class StoreWriter : public Behaviour {
    TSIM_TYPE(StoreWriter, Behaviour)
public:
    static void describe(TypeInfo&) {}
    void Update() override {
        // Calling an empty std::function throws, and tests leave callbacks unset or clear them
        // halfway through, so each one is checked first.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
    void OnApplicationQuit() override {
        if (onQuit) onQuit();
    }
    // The lambdas often capture a test's local variables by reference, so they must not run after
    // that test's body has ended.
    std::function<void()> onUpdate, onLateUpdate, onQuit;
};
TSIM_REGISTER(StoreWriter);

class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override { memory = &PrefStore::useMemory(); }
    // Replaces the store once more so that no key or pending change of this test reaches the next
    // one.
    void TearDown() override { PrefStore::useMemory(); }

    // Reads back what survived: the committed data only, as after a restart.
    void restart() { ASSERT_TRUE(PrefStore::reopen()); }

    // Points at the backend installed by SetUp and is not updated when a test calls useMemory()
    // again.
    MemoryPrefBackend* memory = nullptr;
};

TEST_F(PrefStoreTest, AbsentKeysReadAsZeroOrTheCallersDefault) {
    EXPECT_FALSE(PrefStore::Named::HasKey("TOTAL_XP"));
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 0);
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP", 1000), 1000);
    EXPECT_EQ(PrefStore::Named::GetFloat("FREECOIN_ENABLE_TIME"), 0.0f);
    EXPECT_EQ(PrefStore::Named::GetFloat("FREECOIN_ENABLE_TIME", 2.5f), 2.5f);
    EXPECT_EQ(PrefStore::Named::GetString("ACCEPT_DAY"), "");
    EXPECT_EQ(PrefStore::Named::GetString("ACCEPT_DAY", "Monday"), "Monday");
    EXPECT_FALSE(PrefStore::Named::HasKey("TOTAL_XP")) << "reading must not create a key";
}

TEST_F(PrefStoreTest, AWriteIsSeenByTheNextReadBeforeAnyCommit) {
    PrefStore::Named::SetInt("TOTAL_XP", 25000);
    PrefStore::Named::SetInt("TOTAL_XP", PrefStore::Named::GetInt("TOTAL_XP") - 300);
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP", 1000), 24700) << "a present key ignores the default";
    EXPECT_EQ(memory->commitCount(), 0);
    EXPECT_EQ(PrefStore::pendingChanges(), 1u);
}

TEST_F(PrefStoreTest, AKeyHoldsOneTypeAndOtherTypesReadTheirDefault) {
    struct Case {
        const char* what;
        std::function<void()> write;
        int asInt;
        float asFloat;
        const char* asString;
    };
    const Case cases[] = {
        {"int", [] { PrefStore::Named::SetInt("k", 5); }, 5, -1.0f, "none"},
        {"float", [] { PrefStore::Named::SetFloat("k", 5.0f); }, -1, 5.0f, "none"},
        {"string", [] { PrefStore::Named::SetString("k", "5"); }, -1, -1.0f, "5"},
        {"int after string", [] { PrefStore::Named::SetString("k", "5"); PrefStore::Named::SetInt("k", 7); }, 7, -1.0f, "none"},
        {"string after float", [] { PrefStore::Named::SetFloat("k", 7.0f); PrefStore::Named::SetString("k", ""); }, -1, -1.0f, ""},
    };
    for (const Case& c : cases) {
        PrefStore::useMemory();
        c.write();
        EXPECT_TRUE(PrefStore::Named::HasKey("k")) << c.what;
        EXPECT_EQ(PrefStore::Named::GetInt("k", -1), c.asInt) << c.what;
        EXPECT_EQ(PrefStore::Named::GetFloat("k", -1.0f), c.asFloat) << c.what;
        EXPECT_EQ(PrefStore::Named::GetString("k", "none"), c.asString) << c.what;
        // The same after the value went through a commit and a restart.
        ASSERT_TRUE(PrefStore::commit());
        restart();
        EXPECT_EQ(PrefStore::Named::GetInt("k", -1), c.asInt) << c.what << " after restart";
        EXPECT_EQ(PrefStore::Named::GetFloat("k", -1.0f), c.asFloat) << c.what << " after restart";
        EXPECT_EQ(PrefStore::Named::GetString("k", "none"), c.asString) << c.what << " after restart";
    }
}

TEST_F(PrefStoreTest, KeysAreCaseSensitive) {
    PrefStore::Named::SetInt("FORTH_RT", 1);
    PrefStore::Named::SetInt("levelNo3totalStar", 2);
    EXPECT_EQ(PrefStore::Named::GetInt("forth_rt"), 0);
    EXPECT_EQ(PrefStore::Named::GetInt("Forth_RT"), 0);
    EXPECT_EQ(PrefStore::Named::GetInt("LevelNo3TotalStar"), 0);
    EXPECT_FALSE(PrefStore::Named::HasKey("FORTH_rt"));
    EXPECT_EQ(PrefStore::Named::GetInt("FORTH_RT"), 1);
    EXPECT_EQ(PrefStore::Named::GetInt("levelNo3totalStar"), 2);
}

TEST_F(PrefStoreTest, AFloatKeyWrittenWithAnIntegerValueComparesEqualToIt) {
    for (int whole : {1800, 300, 1, 2, 3, 0, -1, 16777216}) {
        PrefStore::Named::SetFloat("FREECOIN_ENABLE_TIME", static_cast<float>(whole));
        ASSERT_TRUE(PrefStore::commit());
        restart();
        EXPECT_TRUE(PrefStore::Named::GetFloat("FREECOIN_ENABLE_TIME") == whole) << whole;
    }
}

TEST_F(PrefStoreTest, ValuesSurviveARestartButUncommittedChangesDoNot) {
    PrefStore::Named::SetInt("TOTAL_XP", 25000);
    PrefStore::Named::SetFloat("WATCH_VIDEO_CALL", 2.0f);
    PrefStore::Named::SetString("ACCEPT_DAY", "Friday");
    ASSERT_TRUE(PrefStore::commit());
    PrefStore::Named::SetInt("TOTAL_XP", 1);  // the frame in progress when the game died
    restart();
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 25000);
    EXPECT_EQ(PrefStore::Named::GetFloat("WATCH_VIDEO_CALL"), 2.0f);
    EXPECT_EQ(PrefStore::Named::GetString("ACCEPT_DAY"), "Friday");
    EXPECT_EQ(PrefStore::pendingChanges(), 0u);
}

class PrefStoreFrameTest : public PrefStoreTest {
protected:
    // The memory store must be in place before the engine is attached to it. The base TearDown
    // runs while the world still exists, as members are destroyed after it.
    void SetUp() override {
        PrefStoreTest::SetUp();
        PrefStore::attach(world.engine);
        writer = world.add<StoreWriter>("writer");
    }
    test::TestWorld world;
    StoreWriter* writer = nullptr;
};

TEST_F(PrefStoreFrameTest, AllWritesOfAFrameAreCommittedTogetherAtItsEnd) {
    bool committedDuringFrame = true;
    writer->onUpdate = [] {
        PrefStore::Named::SetInt("TOTAL_XP", PrefStore::Named::GetInt("TOTAL_XP", 1000) - 100);
        PrefStore::Named::SetInt("TRAIN_2_BUY", 1);
    };
    writer->onLateUpdate = [&] {
        committedDuringFrame = memory->committed().count("TOTAL_XP") > 0;
        PrefStore::Named::SetInt("SELECTED_TRAIN", 2);
    };
    world.step();
    EXPECT_FALSE(committedDuringFrame) << "nothing reaches the disk before the frame ends";
    EXPECT_EQ(memory->commitCount(), 1);
    EXPECT_EQ(memory->lastBatchSize(), 3u);
    EXPECT_EQ(std::get<int32_t>(memory->committed().at("TOTAL_XP")), 900);

    world.step(2);
    EXPECT_EQ(memory->commitCount(), 3) << "one transaction per frame";
    EXPECT_EQ(std::get<int32_t>(memory->committed().at("TOTAL_XP")), 700);

    writer->onUpdate = nullptr;
    writer->onLateUpdate = nullptr;
    world.step(3);
    EXPECT_EQ(memory->commitCount(), 3) << "a frame without writes commits nothing";
}

TEST_F(PrefStoreFrameTest, PauseAndQuitCommitAtOnce) {
    PrefStore::Named::SetInt("FOUCUS_SSS", 0);
    world.engine.applicationPause(true);
    EXPECT_EQ(memory->commitCount(), 1);
    EXPECT_EQ(PrefStore::pendingChanges(), 0u);

    // A behaviour's own quit handler writes last; that write must be saved too.
    writer->onQuit = [] {
        PrefStore::Named::SetString("EXIT_TIME", "-8584218888000000000");
        PrefStore::Named::SetInt("FOUCUS_SSS", 1);
    };
    world.engine.applicationQuit();
    EXPECT_EQ(memory->commitCount(), 2);
    restart();
    EXPECT_EQ(PrefStore::Named::GetInt("FOUCUS_SSS"), 1);
    EXPECT_EQ(PrefStore::Named::GetString("EXIT_TIME"), "-8584218888000000000");
}

TEST_F(PrefStoreFrameTest, AFailedCommitKeepsTheChangesAndIsRetriedWithinASecond) {
    memory->failCommits(2);
    int frame = 0;
    writer->onUpdate = [&] {
        ++frame;
        if (frame == 1) PrefStore::Named::SetInt("TOTAL_XP", 24000);  // a purchase ...
        if (frame == 2) PrefStore::Named::SetInt("TRAIN_2_BUY", 1);   // ... and the next frame's write
    };
    world.step(2);
    EXPECT_EQ(memory->commitCount(), 0);
    EXPECT_TRUE(memory->committed().empty());
    EXPECT_EQ(PrefStore::pendingChanges(), 2u);
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 24000) << "reads keep seeing the unsaved values";
    ASSERT_EQ(world.errors.size(), 1u) << "one error for the whole failing spell, not one per frame";
    EXPECT_NE(world.errors[0].find("memory"), std::string::npos);

    // The tries are spaced out while the failures last, but not by more than about a second.
    int waited = 0;
    while (memory->commitCount() == 0 && waited < 60) world.step(), ++waited;
    EXPECT_GT(waited, 1);
    EXPECT_EQ(memory->commitCount(), 1);
    EXPECT_EQ(memory->lastBatchSize(), 2u);
    EXPECT_EQ(PrefStore::pendingChanges(), 0u);
    restart();
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 24000);
    EXPECT_EQ(PrefStore::Named::GetInt("TRAIN_2_BUY"), 1);

    // A later failure is reported again.
    memory->failCommits(1);
    PrefStore::Named::SetInt("TOTAL_XP", 1);
    world.step();
    EXPECT_EQ(world.errors.size(), 2u);
}

TEST_F(PrefStoreTest, EntriesListEveryKeyInOrder) {
    PrefStore::Named::SetInt("b", 1);
    PrefStore::Named::SetString("a", "x");
    PrefStore::Named::SetFloat("C", 0.5f);
    const auto all = PrefStore::entries();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].key, "C");
    EXPECT_EQ(all[1].key, "a");
    EXPECT_EQ(all[2].key, "b");
    EXPECT_EQ(std::get<float>(all[0].value), 0.5f);
}

}  // namespace
}  // namespace tsim
