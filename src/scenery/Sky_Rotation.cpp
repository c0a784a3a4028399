/*
 * Starts the rain sound if a sound manager is active, and keeps the sky's first material turning.
 */
#include "scenery/Sky_Rotation.h"

#include "audio/SoundObject.h"
#include "platform/core/SceneObject.h"
#include "platform/media/Material.h"
#include "platform/media/Renderer.h"
#include "platform/time/Time.h"

namespace tsim {

TSIM_REGISTER(Sky_Rotation);

void Sky_Rotation::Start() {
    if (Sound_Manager* s = activeSoundManager()) s->Rain_Sound_Start();
}

void Sky_Rotation::Update() {
    Renderer* sky = gameObject().GetComponent<Renderer>();
    if (!sky || sky->materialCount() == 0) return;
    // Worked out from the total time, so the angle does not depend on the frame rate.
    sky->material(0).SetFloat("_Rotation", kDegreesPerSecond * static_cast<float>(Time::time()));
}

}  // namespace tsim
