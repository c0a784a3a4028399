#pragma once
// A behaviour that writes every hook it receives as "<object>.<Hook>" into the trace of the
// TestWorld alive at the time, so tests can compare whole call sequences.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim::test {

class TraceBehaviour : public Behaviour {
    TSIM_TYPE(TraceBehaviour, Behaviour)
public:
    static void describe(TypeInfo& t);
    static std::vector<std::string>* sink;  // set by TestWorld

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { note("Quit"); }
    void Ping() { note("Ping"); }

    void note(const std::string& what) const;
};

}  // namespace tsim::test
