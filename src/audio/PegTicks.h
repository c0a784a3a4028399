#pragma once
// A pawl snapping over the pegs of something that turns about its z axis (the fortune wheel):
// one tick per peg passed, so the ticks run fast while it spins and slow as it comes to rest.
// Silent while the sound switch is off.
#include <string>

#include "platform/core/Behaviour.h"

namespace tsim {

class AudioSource;

class PegTicks : public Behaviour {
    TSIM_TYPE(PegTicks, Behaviour)
public:
    static void describe(TypeInfo& t);

    int pegs = 16;                     // around the whole turn
    std::string clip = "wheel_tick";
    float volume = 0.5f;

    void Start() override;
    void Update() override;

    int ticks() const { return ticks_; }

private:
    AudioSource* source_ = nullptr;
    float lastAngle_ = 0;
    double travelled_ = 0;  // degrees turned since the start, either way
    int ticks_ = 0;
};

}  // namespace tsim
