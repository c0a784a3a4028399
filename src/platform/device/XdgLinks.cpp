/*
 * Starts the desktop's address opener as a child process and keeps its process id, so that the
 * exit status can be collected later. Each launch first collects the children that have already
 * ended, and the destructor does the same without blocking; waitForHandlers is the one call that
 * blocks. The Emscripten build starts no process, and launch returns false there.
 */
#include "platform/device/XdgLinks.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

#if !defined(__EMSCRIPTEN__)
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace tsim {

XdgLinks::~XdgLinks() { reapFinished(); }

void XdgLinks::waitForHandlers() {
#if !defined(__EMSCRIPTEN__)
    for (const int pid : children_) {
        int status = 0;
        // A signal can interrupt waitpid before the child ends, so EINTR means wait again; another
        // error gives up on this pid.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    children_.clear();
#endif
}

void XdgLinks::reapFinished() {
#if !defined(__EMSCRIPTEN__)
    for (size_t i = 0; i < children_.size();) {
        int status = 0;
        const pid_t r = waitpid(children_[i], &status, WNOHANG);
        if (r == 0) {
            ++i;  // still running; asked again next time
        } else {
            // The child has ended or waitpid failed, so the pid is dropped. The last entry fills
            // the gap and i stays put, so the moved pid is checked next.
            children_[i] = children_.back();
            children_.pop_back();
        }
    }
#endif
}

bool XdgLinks::launch(const std::string& url) {
#if defined(__EMSCRIPTEN__)
    log::warning("opening addresses is not available in this build: " + url);
    return false;
#else
    reapFinished();
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    if ((!display || !*display) && (!wayland || !*wayland)) {
        log::info("no display to open an address on: " + url);
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno is not read here. Success means the
    // process was started, not that the address opened.
    if (err != 0) {
        log::warning("could not start xdg-open for " + url + ": " + std::strerror(err));
        return false;
    }
    children_.push_back(pid);
    return true;
#endif
}

}  // namespace tsim
