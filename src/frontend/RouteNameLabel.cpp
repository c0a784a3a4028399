#include "frontend/RouteNameLabel.h"

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "rules/RouteTable.h"
#include "state/GameManager.h"

namespace tsim {

TSIM_REGISTER(RouteNameLabel);

void RouteNameLabel::describe(TypeInfo& t) { t.field("level", &RouteNameLabel::level); }

void RouteNameLabel::Start() { show(); }

void RouteNameLabel::OnEnable() {
    if (level == kChosenLevel) show();
}

void RouteNameLabel::show() {
    Text* label = gameObject().GetComponent<Text>();
    if (!label) throwSceneError(*this, "Text", "is not on the object");
    if (level == kChosenLevel) {
        const int chosen = GameManager::levelNo;
        const std::string name = rules::routeName(chosen);
        label->text = name.empty() ? "" : "Level " + std::to_string(chosen + 1) + ": " + name;
        return;
    }
    const std::string name = rules::routeName(level);
    if (name.empty()) throwSceneError(*this, "level", std::to_string(level) + " has no route");
    label->text = name;
}

}  // namespace tsim
