#pragma once
// A reference met while reading field values. It is set once every object of its file
// exists (ids may point forward), by walking from the component's field to the value again:
// an array element's address is not kept, since the array may be set again in between.
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/content/ContentError.h"

namespace tsim {

class Component;
struct FieldInfo;

// Indices into nested arrays, outermost first. Nearly every path is one index long (an element of
// a waypoint array), so short paths are kept without a heap block of their own.
class IndexPath {
public:
    IndexPath() = default;
    explicit IndexPath(const std::vector<size_t>& indices) : size_(indices.size()) {
        if (size_ <= kInline)
            std::copy(indices.begin(), indices.end(), inline_);
        else
            more_ = indices;
    }
    const size_t* begin() const { return size_ <= kInline ? inline_ : more_.data(); }
    const size_t* end() const { return begin() + size_; }
    size_t size() const { return size_; }

private:
    static constexpr size_t kInline = 2;
    size_t inline_[kInline] = {};
    size_t size_ = 0;
    std::vector<size_t> more_;
};

struct PendingReference {
    Component* component = nullptr;
    const FieldInfo* field = nullptr;
    IndexPath indices;
    const nlohmann::json* value = nullptr;  // an id, { "object", "type" }, or a bound call's "target"
    // The field's place, shared by every reference met in one field value (a waypoint array
    // holds thousands); the value's own place is worked out from it when a problem is reported.
    std::shared_ptr<const ErrorPlace> fieldPlace;
    bool callTarget = false;  // the "target" of a bound call

    ErrorPlace place() const;
};

// The place of the element at `indices` below a field's place, as "Type.field[2][0]".
ErrorPlace elementPlace(const ErrorPlace& fieldPlace, const size_t* first, const size_t* last);
inline ErrorPlace elementPlace(const ErrorPlace& fieldPlace, const std::vector<size_t>& indices) {
    return elementPlace(fieldPlace, indices.data(), indices.data() + indices.size());
}
// The place of a bound call's key below the call's place, as "Type.field.target".
ErrorPlace callKeyPlace(const ErrorPlace& callPlace, const char* key);

}  // namespace tsim
