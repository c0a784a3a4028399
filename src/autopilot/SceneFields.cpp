/*
 * Looks up components and their fields by registered name; a missing field or one of another kind
 * gives an empty result, not an error.
 */
#include "autopilot/SceneFields.h"

#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"

namespace tsim::scenefields {

Component* component(const SceneObject& object, const std::string& typeName) {
    for (const auto& c : object.components())
        if (c->typeInfo().isA(typeName)) return c.get();
    return nullptr;
}

SceneObject* objectRef(Component& c, const char* field) {
    const FieldInfo* f = c.typeInfo().findField(field);
    if (!f || f->type->kind != FieldKind::ObjectRef) return nullptr;
    // The cast also yields null when the reference is unset.
    return dynamic_cast<SceneObject*>(f->type->getRef(f->address(c)));
}

std::optional<int> intField(Component& c, const char* field) {
    const FieldInfo* f = c.typeInfo().findField(field);
    if (!f || f->type->kind != FieldKind::Int) return std::nullopt;
    // The kind check above must come first, since this cast from an untyped address checks nothing
    // itself.
    return *static_cast<const int*>(f->address(c));
}

}  // namespace tsim::scenefields
