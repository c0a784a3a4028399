// Ctrl-C and SIGTERM: the handler only raises a flag; the drive's loop ends after the frame in
// progress, and that frame's saved data is committed as a quit commits it.
#include <gtest/gtest.h>

#include <csignal>

#include "autopilot/DriveRunner.h"
#include "platform/device/QuitSignals.h"
#include "platform/store/MemoryPrefBackend.h"
#include "platform/store/PrefStore.h"

namespace tsim {
namespace {

class QuitSignalsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        QuitSignals::install();
        QuitSignals::clear();
    }
    void TearDown() override {
        QuitSignals::clear();
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        PrefStore::useMemory();
    }
};

TEST_P(QuitSignalsTest, ASignalMidFrameEndsTheDriveAfterThatFrameWithItsWritesCommitted) {
    const int signal = GetParam();
    MemoryPrefBackend& memory = PrefStore::useMemory();
    DriveRunner::seedStore(0, 1, false);
    DriveOptions options;
    options.level = 0;
    options.autopilot = true;
    options.resume = true;
    options.contentDir = std::string(TSIM_SOURCE_DIR) + "/content";
    int frame = 0;
    options.beforeEachFrame = [&](Engine&) {
        if (++frame != 120) return;
        PrefStore::Named::SetInt("SIGNAL_FRAME", frame);
        std::raise(signal);
        PrefStore::Named::SetInt("AFTER_SIGNAL", frame);  // the frame goes on after the handler
    };
    const DriveResult r = DriveRunner::run(options);

    EXPECT_EQ(r.outcome, "unfinished");
    EXPECT_DOUBLE_EQ(r.simSeconds, 120.0 / 60.0) << "the frame in progress ran to its end, and no other";
    EXPECT_EQ(PrefStore::pendingChanges(), 0u);
    ASSERT_TRUE(memory.committed().count("AFTER_SIGNAL"));
    EXPECT_EQ(std::get<int32_t>(memory.committed().at("SIGNAL_FRAME")), 120);
    EXPECT_EQ(QuitSignals::signal(), signal);
    EXPECT_EQ(QuitSignals::exitStatus(), 128 + signal);
}

INSTANTIATE_TEST_SUITE_P(CtrlCAndTerm, QuitSignalsTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? std::string("SIGINT") : std::string("SIGTERM"); });

}  // namespace
}  // namespace tsim
