#include <gtest/gtest.h>

#include <vector>

#include "app/GameStartup.h"
#include "platform/core/Engine.h"
#include "platform/store/PrefStore.h"

namespace tsim {
namespace {

// The first numbers a started game draws (the first loading tip, the wheel's first spin).
std::vector<float> firstDraws(std::optional<std::uint64_t> seed) {
    Engine engine;
    StartupOptions options;
    options.contentDir = TSIM_SOURCE_DIR "/content";
    options.memoryStore = true;
    options.seed = seed;
    GameStartup startup(engine, options);
    std::vector<float> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(engine.random().value());
    PrefStore::useMemory();
    return draws;
}

TEST(GameStartupSeedTest, EachStartDrawsOtherNumbersUnlessASeedIsGiven) {
    EXPECT_NE(firstDraws(std::nullopt), firstDraws(std::nullopt)) << "seeded from the clock";
    EXPECT_EQ(firstDraws(42), firstDraws(42));
    EXPECT_NE(firstDraws(42), firstDraws(43));
}

}  // namespace
}  // namespace tsim
