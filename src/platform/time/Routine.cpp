/*
 * Each awaiter records in the coroutine's promise what it waits for and the earliest frame for
 * resuming, then leaves the coroutine suspended.
 */
#include "platform/time/Routine.h"

#include "platform/time/Time.h"

namespace tsim {

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::Wait::Seconds;
    p.resumeAt = Time::time() + (seconds > 0 ? seconds : 0);  // a NaN wait must not hang the routine
    // Even a wait of 0 seconds begun in frame 10 cannot resume before frame 11.
    p.notBefore = Time::frameCount() + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::Wait::Frame;
    p.notBefore = Time::frameCount() + 1;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::Wait::Until;
    p.until = condition;
    p.notBefore = Time::frameCount() + 1;
}

}  // namespace tsim
