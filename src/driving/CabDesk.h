#pragma once
// The driver's desk seen from the cab: shown only while the cab view is the one in use, with
// its speedometer needle at the train's speed and its throttle lever at the throttle's setting;
// while it rains, drops run down the glass, fewer while the wipers sweep it.
#include "platform/core/Behaviour.h"

namespace tsim {

class Camera;
class ParticleEffect;

class CabDesk : public Behaviour {
    TSIM_TYPE(CabDesk, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<Camera> view;         // the cab view
    Ref<SceneObject> desk;    // the desk, the windscreen's frame and the dials
    Ref<SceneObject> needle;  // turns about its own z
    Ref<SceneObject> lever;   // tilts about its own x
    float topSpeed = 160;     // km/h at the end of the dial
    Ref<SceneObject> rain;             // the rain around the train: active while it rains
    Ref<ParticleEffect> glassRain;     // the drops on the windscreen, under the desk
    float dropsPerSecond = 45;         // on the glass, wipers off
    float wipedDropsPerSecond = 8;     // wipers on

    void LateUpdate() override;

    // Degrees the needle turns: -120 at rest, +120 at the dial's end (and no further).
    static float needleAngle(float speed, float topSpeed);
    // Degrees the lever tilts: -35 at idle, +35 at full throttle (percent of the slider).
    static float leverAngle(float throttlePercent);
    // Drops a second on the glass: none in the dry, fewer while the wipers run.
    static float dropRate(bool raining, bool wiping, float dry, float wiped);
};

}  // namespace tsim
