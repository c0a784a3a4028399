#pragma once
// The driver's desk seen from the cab: shown only while the cab view is the one in use, with
// its speedometer needle at the train's speed and its throttle lever at the throttle's setting;
// while it rains, drops run down the glass, fewer while the wipers sweep it. On any shape of
// screen its far edge stands at the same share of the screen's height, so a squarer screen,
// whose cab view opens up and down, shows more of the line rather than more of the desk.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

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
    Vec2 deskEdge{-0.46f, 1.45f};      // the desk's far top edge as built: (height, distance) from the view
    float deskShare = 0.2f;            // of the screen's height, from its foot to that edge
    Ref<SceneObject> frame;            // the windscreen's frame, under the desk
    Vec2 frameEdge{0.49f, 1.01f};      // its roof bar's lower edge as built, from the view
    float frameShare = 0.89f;          // of the screen's height, from its foot to that edge

    void LateUpdate() override;

    // Degrees the needle turns: -120 at rest, +120 at the dial's end (and no further).
    static float needleAngle(float speed, float topSpeed);
    // Degrees the lever tilts: -35 at idle, +35 at full throttle (percent of the slider).
    static float leverAngle(float throttlePercent);
    // Drops a second on the glass: none in the dry, fewer while the wipers run.
    static float dropRate(bool raining, bool wiping, float dry, float wiped);
    // How far up (negative: down) a part of the cab stands from where it was built so that its
    // edge, `edge` (height, distance) from the view, is `share` of the screen's height above its
    // foot, for a view whose vertical half-angle has this tangent.
    static float deskLift(float halfTangent, Vec2 edge, float share);
};

}  // namespace tsim
