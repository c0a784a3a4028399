#pragma once
// A reference met while reading field values. It is set once every object of its file
// exists (ids may point forward), by walking from the component's field to the value again:
// an array element's address is not kept, since the array may be set again in between.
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
    ErrorPlace place;
};

}  // namespace tsim
