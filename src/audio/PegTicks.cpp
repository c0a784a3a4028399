#include "audio/PegTicks.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/AudioSource.h"
#include "state/GameManager.h"

namespace tsim {

TSIM_REGISTER(PegTicks);

void PegTicks::describe(TypeInfo& t) {
    t.field("pegs", &PegTicks::pegs);
    t.soundName("clip", &PegTicks::clip);
    t.field("volume", &PegTicks::volume);
}

void PegTicks::Start() {
    source_ = GetComponent<AudioSource>();
    if (!source_) source_ = gameObject().AddComponent<AudioSource>();
    lastAngle_ = transform().localEulerAngles().z;
}

void PegTicks::Update() {
    const float angle = transform().localEulerAngles().z;
    float turned = std::fabs(angle - lastAngle_);
    if (turned > 180) turned = 360 - turned;  // across the wrap from 359 to 0
    lastAngle_ = angle;
    if (pegs <= 0) return;
    const double spacing = 360.0 / pegs;
    const long before = static_cast<long>(std::floor(travelled_ / spacing));
    travelled_ += turned;
    const long passed = static_cast<long>(std::floor(travelled_ / spacing)) - before;
    if (passed <= 0 || !GameManager::isSoundOnOff()) return;
    // However fast it turns, one tick a frame: the pawl cannot be heard any faster.
    source_->PlayOneShot(clip, volume);
    ++ticks_;
}

}  // namespace tsim
