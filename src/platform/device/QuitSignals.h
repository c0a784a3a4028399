#pragma once
// Ctrl-C (SIGINT) and a polite kill (SIGTERM) end a native program of the game the way closing
// its window does: the handler only raises a flag; the program's loop sees it after the frame in
// progress, runs the quit sequence (the quit event and the last store commit) and exits with the
// conventional status, 128 plus the signal's number.
#include <atomic>

namespace tsim {

class QuitSignals {
public:
    QuitSignals() = delete;

    // Catches SIGINT and SIGTERM from now on. Calling it again changes nothing.
    static void install();
    // Raised by the first caught signal; a loop polls it after each frame.
    static const std::atomic<bool>& flag();
    static bool requested() { return flag().load(); }
    // The signal caught (0: none), and the exit status it asks for (0: none).
    static int signal();
    static int exitStatus();
    // Forgets a caught signal (tests).
    static void clear();
};

}  // namespace tsim
