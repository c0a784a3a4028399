#include "frontend/DialogCover.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(DialogCover);

void DialogCover::describe(TypeInfo& t) { t.field("over", &DialogCover::over); }

void DialogCover::OnEnable() {
    std::vector<Ref<SceneObject>> shown;
    for (const Ref<SceneObject>& screen : over)
        if (screen)
            for (SceneObject* child : screen->children()) shown.emplace_back(child);
    putAway_.take(shown);
}

void DialogCover::OnDisable() { putAway_.giveBack(); }

}  // namespace tsim
