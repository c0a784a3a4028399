#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace tsim {

class Collider;

// The base of every game behaviour. The engine calls the hooks; all are optional.
class Behaviour : public Component {
    TSIM_TYPE(Behaviour, Component)
public:
    static void describe(TypeInfo&) {}
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // Switching a behaviour calls OnEnable/OnDisable when its object is active. Awake does not
    // wait for it: a disabled behaviour wakes with its object and is enabled later.
    void setEnabled(bool on) override;

    // Timed routines, by name. Starting runs the routine up to its first wait; it is not started
    // when the object is inactive. Deactivating or destroying the object ends them all;
    // disabling only the behaviour does not.
    void StartRoutine(const std::string& name, Routine routine);
    void StopRoutine(const std::string& name);  // every routine of that name
    void StopAllRoutines();
    bool IsRoutineRunning(const std::string& name) const;

    // Scheduled calls of a method without arguments listed in describe(), in game time. They
    // keep running while the object is inactive and end with the behaviour.
    void Invoke(const std::string& method, double delaySeconds);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;
    bool IsInvoking() const;

    bool started() const { return started_; }

private:
    friend class Engine;
    friend class SceneObject;

    struct Running {
        std::string name;
        Routine::Handle handle;
        bool stopped = false;
        bool resuming = false;
    };
    struct Scheduled {
        std::string method;
        double due;
        unsigned long long id;  // a call cancelled while others run is recognised by it
    };

    void resume(Running& r);
    void runDueRoutines();  // called by the engine each frame
    void runDueInvokes();
    void sweepRoutines();
    // Routines or scheduled calls pending: a flag beside the others, kept by every change to
    // the two lists, so that the frame loop's passes over all behaviours stay in one cache line.
    bool hasTimedWork() const { return timed_; }
    void noteTimedWork() { timed_ = !routines_.empty() || !invokes_.empty(); }

    bool awoken_ = false;
    bool enableSent_ = false;  // OnEnable was the last of OnEnable/OnDisable it received
    bool started_ = false;
    bool stepping_ = false;
    bool timed_ = false;
    // isActiveAndEnabled() as the frame loop last asked, and the engine's call version it holds
    // for: kept here, beside the flags the loop reads anyway, so that asking does not reach into
    // the object.
    bool callable_ = false;
    unsigned long long callableAt_ = 0;
    unsigned long long nextInvokeId_ = 0;
    std::vector<std::unique_ptr<Running>> routines_;
    std::vector<Scheduled> invokes_;
};

}  // namespace tsim
