/*
 * Switches the rain effect and the rain sound together when the object named "Train" enters. The
 * sound player is looked up by name at each switch, so no pointer to it is kept between passes.
 */
#include "driving/Rain_StartStop.h"

#include "audio/Sound_Manager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace tsim {

TSIM_REGISTER(Rain_StartStop);

namespace {

// The persistent sound player, when its object is active.
Sound_Manager* sounds() {
    SceneObject* sound = SceneObject::Find("SOUND");
    // Null when there is no such object or it carries no player; the callers then skip the sound.
    return sound ? sound->GetComponent<Sound_Manager>() : nullptr;
}

}  // namespace

void Rain_StartStop::describe(TypeInfo& t) {
    t.field("Rain_START", &Rain_StartStop::Rain_START);
    t.field("Rain_STOP", &Rain_StartStop::Rain_STOP);
    t.field("Rain_Particle_Obj", &Rain_StartStop::Rain_Particle_Obj);
}

void Rain_StartStop::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != "Train" || !Rain_Particle_Obj) return;
    if (Rain_START) {
        // The effect is switched before the player is looked up, so rain still shows without
        // sound.
        Rain_Particle_Obj->SetActive(true);
        if (Sound_Manager* s = sounds()) s->Rain_Sound_Start();
    }
    if (Rain_STOP) {
        Rain_Particle_Obj->SetActive(false);
        if (Sound_Manager* s = sounds()) s->Rain_Sound_Stop();
    }
}

}  // namespace tsim
