#pragma once
// A method call bound in content: a button's onClick entry, a slider's onValueChanged entry,
// a drag area's events. It names a target object, a component type on it, a method of that
// type and an optional fixed argument; `dynamic` passes the event's own value instead.
#include <string>

#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

namespace tsim {

class SceneObject;

struct BoundCall {
    Ref<SceneObject> target;
    std::string type;
    std::string method;
    MethodArg arg;
    bool dynamic = false;
};

// Calls it; a missing target, type or method is logged once and returns false.
bool invoke(const BoundCall& call, const MethodArg& eventValue = {});

template <> struct FieldTypeOf<BoundCall> {
    static std::shared_ptr<FieldType> make();
};

}  // namespace tsim
