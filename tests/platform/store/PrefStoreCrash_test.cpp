// A game killed at any moment keeps whole frames only: a purchase is never half-saved.
// A child process plays purchase after purchase, one per frame, on a real SQLite store and is
// killed with SIGKILL at random moments; after each kill the store must agree with itself.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "platform/core/Engine.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TempDir.h"

namespace tsim {
namespace {

constexpr int kStartWallet = 1000000;
constexpr int kPrice = 7;
constexpr int kItems = 40;  // keys per purchase besides the wallet, the count and the frame number

std::string itemKey(int k) { return "ITEM_" + std::to_string(k) + "_LAST_FRAME"; }

// One purchase: every key of it changes in the same frame.
void buyOne() {
    const int frame = PrefStore::Named::GetInt("FRAME") + 1;
    PrefStore::Named::SetInt("TOTAL_XP", PrefStore::Named::GetInt("TOTAL_XP", kStartWallet) - kPrice);
    PrefStore::Named::SetInt("ITEM_COUNT", PrefStore::Named::GetInt("ITEM_COUNT") + 1);
    for (int k = 0; k < kItems; ++k) PrefStore::Named::SetInt(itemKey(k), frame);
    PrefStore::Named::SetFloat("LAST_PRICE", static_cast<float>(frame) * 0.25f);
    PrefStore::Named::SetString("LAST_RECEIPT", "receipt " + std::to_string(frame));
    PrefStore::Named::SetInt("FRAME", frame);
}

// The child: runs frames until killed, telling the parent after each committed frame.
[[noreturn]] void playUntilKilled(const std::string& path, int progressFd) {
    if (!PrefStore::openFile(path)) _exit(3);
    Engine engine;
    PrefStore::attach(engine);
    engine.addHook(FramePhase::Input, buyOne);
    for (;;) {
        engine.frame(1.0 / 60.0);
        if (PrefStore::pendingChanges() != 0) _exit(4);  // the frame's commit failed
        const char done = 'f';
        if (::write(progressFd, &done, 1) != 1) _exit(5);
    }
}

TEST(PrefStoreCrashTest, AKilledGameKeepsOnlyWholeFrames) {
    test::TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    std::mt19937 random(20240611);
    int confirmedFrames = 0;  // frames the children reported as committed, over all runs

    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        PrefStore::useMemory();  // the parent holds no connection while a child writes
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            playUntilKilled(path, progress[1]);
        }
        ::close(progress[1]);

        // Wait for a random number of committed frames, then kill at a random moment of a
        // later one: most land inside a commit, which is where the frame's time goes.
        const int framesToWait = std::uniform_int_distribution<int>(1, 25)(random);
        int reported = 0;
        char note;
        while (reported < framesToWait && ::read(progress[0], &note, 1) == 1) ++reported;
        const auto extra = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random));
        for (const auto until = std::chrono::steady_clock::now() + extra; std::chrono::steady_clock::now() < until;) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(progress[0]);
        ASSERT_EQ(reported, framesToWait) << "the child stopped early, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        confirmedFrames += reported;

        ASSERT_TRUE(PrefStore::openFile(path));
        EXPECT_TRUE(PrefStore::startupNotice().empty()) << PrefStore::startupNotice();
        const int frames = PrefStore::Named::GetInt("FRAME");
        EXPECT_GE(frames, confirmedFrames) << "a frame reported as committed was lost";
        EXPECT_EQ(PrefStore::Named::GetInt("ITEM_COUNT"), frames);
        EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), kStartWallet - kPrice * frames);
        for (int k = 0; k < kItems; ++k) ASSERT_EQ(PrefStore::Named::GetInt(itemKey(k)), frames) << itemKey(k);
        EXPECT_EQ(PrefStore::Named::GetFloat("LAST_PRICE"), static_cast<float>(frames) * 0.25f);
        EXPECT_EQ(PrefStore::Named::GetString("LAST_RECEIPT"), "receipt " + std::to_string(frames));
        confirmedFrames = frames;  // the next child goes on from what is saved
    }
    PrefStore::useMemory();
}

}  // namespace
}  // namespace tsim
