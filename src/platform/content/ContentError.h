#pragma once
// One problem found in a content file, with everything a person needs to find and fix it:
// the file, the line and column, the JSON pointer of the value, the object and the field.
#include <string>

namespace tsim {

class JsonDocument;

struct ContentError {
    std::string file;
    int line = 0;  // 1-based; 0 when the position is unknown
    int column = 0;
    std::string pointer;  // JSON pointer of the value at fault ("" = the whole document)
    std::string objectId;
    std::string objectName;
    std::string field;  // "Type.field[2]", "transform.position", an override path...
    std::string message;

    // "scenes/Home.json:12:7: object "row3" (Row 3): Text.text: expected a string, found 5 [at /objects/3/...]"
    std::string toString() const;
};

// Where a value sits while it is being read: the error fields other than the message.
struct ErrorPlace {
    ErrorPlace() = default;
    explicit ErrorPlace(const JsonDocument* d, std::string p = {}) : doc(d), pointer(std::move(p)) {}

    const JsonDocument* doc = nullptr;
    std::string pointer;
    std::string objectId;
    std::string objectName;
    std::string field;

    // The same object, deeper in the document: a key or an array index below this one.
    ErrorPlace key(const std::string& name) const;
    ErrorPlace index(size_t i) const;
    ErrorPlace withField(std::string label) const;
};

// A place worked out only when a problem is reported. Loading a level reads tens of thousands
// of values, and spelling out each value's place beforehand cost more than reading the values.
// It refers to a place or to a function that makes one; both must outlive it.
class PlaceRef {
public:
    PlaceRef(const ErrorPlace& place)  // NOLINT: a ready place is a place reference
        : source_(&place), make_([](const void* p) { return *static_cast<const ErrorPlace*>(p); }) {}
    template <class MakePlace>
    static PlaceRef of(const MakePlace& make) {
        return PlaceRef(&make, [](const void* m) { return (*static_cast<const MakePlace*>(m))(); });
    }
    ErrorPlace operator()() const { return make_(source_); }

private:
    PlaceRef(const void* source, ErrorPlace (*make)(const void*)) : source_(source), make_(make) {}
    const void* source_;
    ErrorPlace (*make_)(const void*);
};

// A JSON pointer segment: "~" and "/" escaped as ~0 and ~1.
std::string escapePointerSegment(const std::string& key);

}  // namespace tsim
