#pragma once
// Timed routines: C++20 coroutines that wait in game time.
//
//   Routine waitForGreenLight() { co_await WaitSeconds(5); ... }
//   StartRoutine("waitForGreenLight", waitForGreenLight());
//
// A routine runs at once up to its first wait. Waits are in game time, so they freeze while the
// time scale is 0. Routines belong to the behaviour that started them and end when its object
// is deactivated or destroyed.
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"

namespace tsim {

class Routine {
public:
    enum class Wait { None, Seconds, Frame, Until };

    struct promise_type {
        Wait wait = Wait::None;
        double resumeAt = 0;             // game time, for Seconds
        unsigned long long notBefore = 0;  // frame number before which it never resumes
        std::function<bool()> until;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Resumes once `seconds` of game time have passed, and never in the frame it was started.
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace tsim
