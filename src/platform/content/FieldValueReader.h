#pragma once
// Turns JSON values into field storage, through the type-erased field types of the registry.
// A value that does not fit is reported and leaves the field (or that array element) at its
// default; references are only checked for shape here and queued for the second pass.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/PendingReference.h"

namespace tsim {

class Component;
class ContentReport;
struct FieldInfo;
struct FieldType;

class FieldValueReader {
public:
    FieldValueReader(ContentReport& report, std::vector<PendingReference>& references)
        : report_(report), references_(references) {}

    // `place` names the field ("Type.field") and points at the value.
    void set(Component& component, const FieldInfo& field, const nlohmann::json& value, PlaceRef place);

    // "a string \"abc\"", "the number 3.5", "an array": how a wrong value is described.
    static std::string describe(const nlohmann::json& value);

private:
    // Where the reading is: the field, and the indices into its nested arrays, outermost first.
    struct Walk {
        Component* component;
        const FieldInfo* field;
        std::vector<size_t> indices;
        PlaceRef fieldPlace;
        std::shared_ptr<const ErrorPlace> sharedPlace;  // made for the field's first reference
    };

    bool read(const FieldType& type, void* address, const nlohmann::json& value, Walk& walk);
    bool readBoundCall(void* address, const nlohmann::json& value, Walk& walk);
    bool readComponentRef(const FieldType& type, const nlohmann::json& value, PlaceRef place);
    void queue(const nlohmann::json& value, Walk& walk, bool callTarget);
    // A number outside its field's declared range is reported (the caller keeps the default).
    bool inRange(double value, const nlohmann::json& v, const Walk& walk);
    bool wrong(const ErrorPlace& place, const std::string& expected, const nlohmann::json& found);

    ContentReport& report_;
    std::vector<PendingReference>& references_;
};

}  // namespace tsim
