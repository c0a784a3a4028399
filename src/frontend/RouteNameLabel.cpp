/*
 * Writes the route name for its level into the Text on the same object, once at start; a missing
 * Text or a level without a route is a scene error.
 */
#include "frontend/RouteNameLabel.h"

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "rules/RouteTable.h"

namespace tsim {

TSIM_REGISTER(RouteNameLabel);

void RouteNameLabel::describe(TypeInfo& t) { t.field("level", &RouteNameLabel::level); }

void RouteNameLabel::Start() {
    Text* label = gameObject().GetComponent<Text>();
    if (!label) throwSceneError(*this, "Text", "is not on the object");
    const std::string name = rules::routeName(level);
    if (name.empty()) throwSceneError(*this, "level", std::to_string(level) + " has no route");
    label->text = name;
}

}  // namespace tsim
