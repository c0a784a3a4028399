#pragma once
// The first component of a type on an active object of the loaded scene, or null: a screen
// reaches another screen's behaviour this way and stays quiet when the scene has none.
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
