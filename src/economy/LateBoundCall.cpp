/*
 * Calls methods of registered types found by name at run time. Both searches end in callIfBound,
 * which returns false for a null component, an unknown method or one that takes an argument.
 */
#include "economy/LateBoundCall.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace tsim {

bool callIfBound(Component* component, const std::string& method) {
    if (!component) return false;
    const MethodInfo* m = component->typeInfo().findMethod(method);
    if (!m || m->arg != ArgKind::None) return false;
    m->call(*component, {});
    return true;
}

bool callFirstActive(const std::string& typeName, const std::string& method) {
    for (SceneObject* o : Engine::current().objects()) {
        if (!o->activeInHierarchy()) continue;
        // The first active object with the component decides the result, even when its method
        // cannot be called.
        if (Component* c = o->GetComponent(typeName)) return callIfBound(c, method);
    }
    return false;
}

bool callOnObject(const std::string& objectName, const std::string& typeName, const std::string& method) {
    SceneObject* o = SceneObject::Find(objectName);
    return o && callIfBound(o->GetComponent(typeName), method);
}

}  // namespace tsim
