#include "driving/Rain_StartStop.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace tsim {

TSIM_REGISTER(Rain_StartStop);

void Rain_StartStop::describe(TypeInfo& t) {
    t.field("Rain_START", &Rain_StartStop::Rain_START);
    t.field("Rain_STOP", &Rain_StartStop::Rain_STOP);
    t.field("Rain_Particle_Obj", &Rain_StartStop::Rain_Particle_Obj);
}

void Rain_StartStop::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != "Train" || !Rain_Particle_Obj) return;
    if (Rain_START) {
        Rain_Particle_Obj->SetActive(true);
        // TODO(wire): if "SOUND" is active, its Sound_Manager's Rain_Sound_Start().
    }
    if (Rain_STOP) {
        Rain_Particle_Obj->SetActive(false);
        // TODO(wire): if "SOUND" is active, stop its Sound_Manager's Rain_Sound source.
    }
}

}  // namespace tsim
