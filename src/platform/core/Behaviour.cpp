#include "platform/core/Behaviour.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(Behaviour);

Behaviour::~Behaviour() {
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
}

void Behaviour::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    SceneObject& owner = gameObject();
    if (!owner.activeInHierarchy() || !owner.live_) return;
    Engine& e = owner.engine();
    if (on) {
        // A behaviour that was disabled when its object woke has not had its Awake yet.
        if (!awoken_) {
            awoken_ = true;
            e.guarded(*this, "Awake", [this] { Awake(); });
            if (!enabled_ || owner.destroyed()) return;
        }
        e.guarded(*this, "OnEnable", [this] { OnEnable(); });
    } else if (awoken_) {
        e.guarded(*this, "OnDisable", [this] { OnDisable(); });
    }
}

// ---- routines ----

void Behaviour::StartRoutine(const std::string& name, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return;
    if (!gameObject().activeInHierarchy() || gameObject().destroyed()) {
        log::warning("routine \"" + name + "\" not started: \"" + gameObject().name() + "\" is inactive");
        h.destroy();
        return;
    }
    routines_.push_back(std::make_unique<Running>(Running{name, h}));
    resume(*routines_.back());
}

void Behaviour::resume(Running& r) {
    r.resuming = true;
    r.handle.resume();
    r.resuming = false;
    if (auto err = r.handle.promise().error) {
        r.handle.promise().error = nullptr;
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            log::errorOnce(gameObject().name() + "/" + typeInfo().name() + " routine " + r.name + ": " + e.what());
        } catch (...) {
            log::errorOnce(gameObject().name() + "/" + typeInfo().name() + " routine " + r.name + ": unknown error");
        }
        r.stopped = true;
    }
    if (r.handle.done()) r.stopped = true;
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
}

void Behaviour::runDueRoutines() {
    if (routines_.empty()) return;
    const double now = Time::time();
    const auto frame = Time::frameCount();
    stepping_ = true;
    // Routines started during this pass have already run to their first wait.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        Running& r = *routines_[i];
        if (r.stopped || !r.handle || r.resuming) continue;
        auto& p = r.handle.promise();
        if (frame < p.notBefore) continue;
        bool due = false;
        switch (p.wait) {
            case Routine::Wait::Seconds: due = now >= p.resumeAt - 1e-9; break;
            case Routine::Wait::Frame: due = true; break;
            case Routine::Wait::Until: {
                bool ok = false;
                gameObject().engine().guarded(*this, "WaitUntil", [&] { ok = p.until(); });
                due = ok;
                break;
            }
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
        log::errorOnce(gameObject().name() + "/" + typeInfo().name() + ": Invoke of unknown method \"" + method + "\"");
        return;
    }
    invokes_.push_back({method, Time::time() + std::max(0.0, delaySeconds)});
}

void Behaviour::CancelInvoke(const std::string& method) {
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [&](const Scheduled& s) { return s.method == method; }),
                   invokes_.end());
}

void Behaviour::CancelInvoke() { invokes_.clear(); }

bool Behaviour::IsInvoking(const std::string& method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Scheduled& s) { return s.method == method; });
}

bool Behaviour::IsInvoking() const { return !invokes_.empty(); }

void Behaviour::runDueInvokes() {
    if (invokes_.empty()) return;
    const double now = Time::time();
    // Take the due calls out first: a call may schedule or cancel others.
    std::vector<std::string> due;
    for (auto it = invokes_.begin(); it != invokes_.end();) {
        if (now >= it->due - 1e-9) {
            due.push_back(it->method);
            it = invokes_.erase(it);
        } else {
            ++it;
        }
    }
    Engine& e = gameObject().engine();
    for (const std::string& name : due) {
        if (gameObject().destroyed()) return;
        const MethodInfo* m = typeInfo().findMethod(name);
        if (m) e.guarded(*this, name.c_str(), [&] { m->call(*this, {}); });
    }
}

}  // namespace tsim
