#pragma once
// The sound manager on the persistent object "SOUND". Callers look it up each time and skip
// their sound when the object is not active (a scene started on its own has none).
#include "audio/Sound_Manager.h"
#include "platform/core/SceneObject.h"

namespace tsim {

inline Sound_Manager* activeSoundManager() {
    SceneObject* sound = SceneObject::Find("SOUND");
    return sound ? sound->GetComponent<Sound_Manager>() : nullptr;
}

}  // namespace tsim
