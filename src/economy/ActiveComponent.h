#pragma once
// The first behaviour of a type on an active object of the loaded scene, or null: the screens
// reach the quest list and the ad manager this way and stay quiet when the scene has none.
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace tsim {

template <class T>
T* firstActive() {
    for (SceneObject* o : Engine::current().objects()) {
        if (!o->activeInHierarchy()) continue;
        if (T* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace tsim
