#pragma once
// A reference met while reading field values. It is set once every object of its file
// exists (ids may point forward), by walking from the component's field to the value again:
// an array element's address is not kept, since the array may be set again in between.
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/content/ContentError.h"

namespace tsim {

class Component;
struct FieldInfo;

struct PendingReference {
    Component* component = nullptr;
    const FieldInfo* field = nullptr;
    std::vector<size_t> indices;  // into nested arrays, outermost first
    const nlohmann::json* value = nullptr;  // an id, { "object", "type" }, or a bound call's "target"
    // The field's place, shared by every reference met in one field value (a waypoint array
    // holds thousands); the value's own place is worked out from it when a problem is reported.
    std::shared_ptr<const ErrorPlace> fieldPlace;
    bool callTarget = false;  // the "target" of a bound call

    ErrorPlace place() const;
};

// The place of the element at `indices` below a field's place, as "Type.field[2][0]".
ErrorPlace elementPlace(const ErrorPlace& fieldPlace, const std::vector<size_t>& indices);
// The place of a bound call's key below the call's place, as "Type.field.target".
ErrorPlace callKeyPlace(const ErrorPlace& callPlace, const char* key);

}  // namespace tsim
