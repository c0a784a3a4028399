#include "ChildRun.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace killtest {

std::string ChildRun::status() const {
    // Asked first, because a run that timed out was killed and so carries a signal as well.
    if (timedOut) return "timed out";
    if (signal) return "signal " + std::to_string(signal);
    return "exit " + std::to_string(exitCode);
}

ChildRun ChildRun::run(const std::vector<std::string>& argv, int timeoutSeconds, long killAfterMs) {
    ChildRun result;
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) {
        result.errors = std::string("pipe: ") + std::strerror(errno);
        return result;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        result.errors = std::string("fork: ") + std::strerror(errno);
        return result;
    }
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // no orphan left running when the harness is stopped
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        for (int fd : {out[0], out[1], err[0], err[1]}) ::close(fd);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        std::fprintf(stderr, "cannot run %s: %s\n", args[0], std::strerror(errno));
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);

    const auto started = std::chrono::steady_clock::now();
    const auto deadline = started + std::chrono::seconds(timeoutSeconds);
    const auto killAt = started + std::chrono::milliseconds(killAfterMs);
    bool killed = false;
    std::string outText;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timedOut = true;
            ::kill(child, SIGKILL);
            break;
        }
        long long wait = std::min<long long>(left.count(), 1000);
        if (killAfterMs >= 0 && !killed) {
            const auto untilKill = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - std::chrono::steady_clock::now());
            if (untilKill.count() <= 0) {
                ::kill(child, SIGKILL);
                killed = true;
            } else {
                wait = std::min<long long>(wait, untilKill.count());
            }
        }
        const int ready = ::poll(fds, 2, static_cast<int>(wait));
        if (ready < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[4096];
            const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                (i == 0 ? outText : result.errors).append(buf, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& f : fds)
        if (f.fd >= 0) ::close(f.fd);

    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);

    size_t from = 0;
    for (size_t nl; (nl = outText.find('\n', from)) != std::string::npos; from = nl + 1)
        result.lines.push_back(outText.substr(from, nl - from));
    if (from < outText.size()) result.lines.push_back(outText.substr(from));
    return result;
}

}  // namespace killtest
