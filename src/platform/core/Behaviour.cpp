#include "platform/core/Behaviour.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(Behaviour);

// The behaviour owns the coroutines it was given, and a handle does not free its coroutine by
// itself.
Behaviour::~Behaviour() {
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
}

void Behaviour::setEnabled(bool on) {
    // The engine hears only of real changes, and only after the new value is in place.
    if (on == enabled_) return;
    enabled_ = on;
    gameObject().engine().enabledChanged(*this);
}

// ---- routines ----

void Behaviour::StartRoutine(const std::string& name, Routine routine) {
    // After release the coroutine belongs to this function, so each path has to store it or
    // destroy it.
    Routine::Handle h = routine.release();
    if (!h) return;
    if (!gameObject().activeInHierarchy() || removed()) {
        log::warning("routine \"" + name + "\" not started: \"" + gameObject().name() + "\" is " +
                     (gameObject().destroyed() || removed() ? "destroyed" : "inactive"));
        h.destroy();
        return;
    }
    // Each entry has its own heap block, so the reference held by resume stays valid when the
    // routine's body starts another and the vector grows.
    routines_.push_back(std::make_unique<Running>(Running{name, h}));
    noteTimedWork();
    resume(*routines_.back());
}

void Behaviour::resume(Running& r) {
    // While this is set, a routine that stops itself is only marked; it is removed after its body
    // has returned here.
    r.resuming = true;
    r.handle.resume();
    r.resuming = false;
    if (auto err = r.handle.promise().error) {
        r.handle.promise().error = nullptr;
        gameObject().engine().reportError(*this, " routine " + r.name, err);
        r.stopped = true;
    }
    if (r.handle.done()) r.stopped = true;
    // The sweep may destroy r, so nothing may use it afterwards. During a pass the sweep is left
    // to runDueRoutines.
    if (r.stopped && !stepping_) sweepRoutines();
}

void Behaviour::StopRoutine(const std::string& name) {
    for (auto& r : routines_)
        if (r->name == name) r->stopped = true;
    if (!stepping_) sweepRoutines();
}

void Behaviour::StopAllRoutines() {
    for (auto& r : routines_) r->stopped = true;
    if (!stepping_) sweepRoutines();
}

bool Behaviour::IsRoutineRunning(const std::string& name) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const auto& r) { return r->name == name && !r->stopped; });
}

void Behaviour::sweepRoutines() {
    // A routine is never destroyed while its own body is on the stack.
    auto dead = [](const std::unique_ptr<Running>& r) { return r->stopped && !r->resuming; };
    for (auto& r : routines_)
        if (dead(r) && r->handle) {
            r->handle.destroy();
            r->handle = {};
        }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), dead), routines_.end());
    noteTimedWork();
}

void Behaviour::runDueRoutines() {
    if (routines_.empty()) return;
    const double now = Time::time();
    const auto frame = Time::frameCount();
    // Holds back sweeps, which would shift the indices this loop walks by.
    stepping_ = true;
    // Routines started during this pass have already run to their first wait.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        Running& r = *routines_[i];
        if (r.stopped || !r.handle || r.resuming) continue;
        auto& p = r.handle.promise();
        // Even a wait that is already over does not resume before this frame number.
        if (frame < p.notBefore) continue;
        bool due = false;
        switch (p.wait) {
            // The tolerance absorbs rounding in summed times: ten steps of 0.1 add up to slightly
            // less than 1.0 but still end a wait until 1.0.
            case Routine::Wait::Seconds: due = now >= p.resumeAt - 1e-9; break;
            case Routine::Wait::Frame: due = true; break;
            case Routine::Wait::Until:
                try {
                    due = p.until();
                } catch (...) {
                    // The routine cannot go on without its condition: it ends like one that threw.
                    gameObject().engine().reportError(*this, " routine " + r.name + " (WaitUntil)", std::current_exception());
                    r.stopped = true;
                }
                break;
            case Routine::Wait::None: due = true; break;
        }
        if (due) resume(r);
    }
    stepping_ = false;
    sweepRoutines();
}

// ---- scheduled calls ----

void Behaviour::Invoke(const std::string& method, double delaySeconds) {
    const MethodInfo* m = typeInfo().findMethod(method);
    if (!m || m->arg != ArgKind::None) {
        reportSceneError(*this, "Invoke", typeInfo().name() + " has no bindable method \"" + method + "\" without an argument");
        return;
    }
    invokes_.push_back({method, Time::time() + std::max(0.0, delaySeconds), ++nextInvokeId_});
    noteTimedWork();
}

void Behaviour::CancelInvoke(const std::string& method) {
    // Entries can be erased at once, even during runDueInvokes, because that loop holds ids and
    // not iterators.
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [&](const Scheduled& s) { return s.method == method; }),
                   invokes_.end());
    noteTimedWork();
}

void Behaviour::CancelInvoke() {
    invokes_.clear();
    noteTimedWork();
}

bool Behaviour::IsInvoking(const std::string& method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Scheduled& s) { return s.method == method; });
}

bool Behaviour::IsInvoking() const { return !invokes_.empty(); }

void Behaviour::runDueInvokes() {
    if (invokes_.empty()) return;
    const double now = Time::time();
    // Note what is due first: a call may schedule more (they wait for the next frame) or cancel
    // others that are due now (they do not run).
    std::vector<std::pair<double, unsigned long long>> due;
    for (const Scheduled& s : invokes_)
        if (now >= s.due - 1e-9) due.emplace_back(s.due, s.id);
    if (due.empty()) return;
    // Sorts by due time, then by id, so calls due together run in the order they were scheduled:
    // (2.0, id 5), (2.0, id 3), (1.5, id 9) run as 9, 3, 5.
    std::sort(due.begin(), due.end());
    Engine& e = gameObject().engine();
    for (const auto& [when, id] : due) {
        // An earlier call in this loop may have destroyed the object or removed the behaviour.
        if (gameObject().destroyed() || removed()) return;
        auto it = std::find_if(invokes_.begin(), invokes_.end(), [id = id](const Scheduled& s) { return s.id == id; });
        if (it == invokes_.end()) continue;
        // The entry goes before the call is made, so the method can schedule itself again and
        // IsInvoking no longer counts this one. The name is moved out first because erasing
        // destroys it.
        const std::string name = std::move(it->method);
        invokes_.erase(it);
        noteTimedWork();
        if (const MethodInfo* m = typeInfo().findMethod(name)) e.guarded(*this, name.c_str(), [&] { m->call(*this, {}); });
    }
}

}  // namespace tsim
