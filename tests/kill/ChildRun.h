#pragma once
// Runs a program to its end (or its death) and keeps what it printed: each line of its standard
// output, and its standard error as one text. A program still running after the time limit is
// killed and reported as timed out.
#include <string>
#include <vector>

namespace killtest {

struct ChildRun {
    std::vector<std::string> lines;  // standard output, line by line
    std::string errors;              // standard error
    int exitCode = -1;               // when it exited
    int signal = 0;                  // when a signal ended it
    bool timedOut = false;

    bool killedBy(int sig) const { return signal == sig && !timedOut; }
    bool exited(int code) const { return signal == 0 && exitCode == code; }
    std::string status() const;      // "exit 1", "signal 9", "timed out", for messages

    // With `killAfterMs` at 0 or more, the program is killed with SIGKILL from outside that long
    // after it started, wherever it is (reported as killed, not as timed out).
    static ChildRun run(const std::vector<std::string>& argv, int timeoutSeconds, long killAfterMs = -1);
};

}  // namespace killtest
