/*
 * Resolves a call bound in content by name at the moment it fires, first the target, then the
 * component type, then the method, and runs it under the engine's guard so that a throwing method
 * is logged instead of unwinding into the caller.
 */
#include "platform/core/BoundCall.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace tsim {

bool invoke(const BoundCall& call, const MethodArg& eventValue) {
    auto fail = [&](const std::string& why) {
        log::errorOnce("bound call " + call.type + "." + call.method + ": " + why);
        return false;
    };
    if (!call.target) return fail("its target object is missing");
    Component* c = call.target->GetComponent(call.type);
    if (!c) return fail("\"" + call.target->name() + "\" has no " + call.type);
    const MethodInfo* m = c->typeInfo().findMethod(call.method);
    if (!m) return fail(call.type + " has no bindable method of that name");
    const MethodArg& arg = call.dynamic ? eventValue : call.arg;
    call.target->engine().guarded(*c, call.method.c_str(), [&] { m->call(*c, arg); });
    // True means the method was found and called, even if it threw, because guarded() swallows the
    // exception.
    return true;
}

std::shared_ptr<FieldType> FieldTypeOf<BoundCall>::make() {
    auto t = plainFieldType<BoundCall>(FieldKind::Call);
    // Instantiate remaps the target like any other reference.
    t->getRef = [](const void* p) -> Object* { return static_cast<const BoundCall*>(p)->target.get(); };
    t->setRef = [](void* p, Object* target) {
        auto* obj = dynamic_cast<SceneObject*>(target);
        // A null target is accepted and clears the reference; a non-null object that is not a
        // SceneObject is refused and the old target stays.
        if (target && !obj) return false;
        static_cast<BoundCall*>(p)->target = Ref<SceneObject>(obj);
        return true;
    };
    return t;
}

}  // namespace tsim
