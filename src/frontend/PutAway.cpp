#include "frontend/PutAway.h"

#include "platform/core/SceneObject.h"

namespace tsim {

void PutAway::take(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& o : objects)
        if (o && o->activeSelf()) {
            o->SetActive(false);
            taken_.push_back(o);
        }
}

void PutAway::giveBack() {
    for (const Ref<SceneObject>& o : taken_)
        if (o) o->SetActive(true);
    taken_.clear();
}

}  // namespace tsim
