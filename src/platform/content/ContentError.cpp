/*
 * Builds the location of a content problem and formats it for a reader. The ErrorPlace methods
 * return extended copies, so a parent's place can be reused for its sibling values. The helpers
 * below extend the JSON pointer and the readable field label side by side, and
 * PendingReference::place() combines them for a reference.
 */
#include "platform/content/ContentError.h"

#include "platform/content/PendingReference.h"

namespace tsim {

std::string ContentError::toString() const {
    std::string out = file;
    if (!file.empty() && line > 0) out += ":" + std::to_string(line) + ":" + std::to_string(column);
    if (!file.empty()) out += ": ";
    if (!objectId.empty()) {
        out += "object \"" + objectId + "\"";
        // The name is left out when it would merely repeat the id.
        if (!objectName.empty() && objectName != objectId) out += " (" + objectName + ")";
        out += ": ";
    } else if (!objectName.empty()) {
        out += "object named \"" + objectName + "\": ";
    }
    if (!field.empty()) out += field + ": ";
    out += message;
    if (!pointer.empty()) out += " [at " + pointer + "]";
    return out;
}

std::string escapePointerSegment(const std::string& key) {
    std::string out;
    out.reserve(key.size());
    // One pass over the characters keeps the "~" of an escape from being escaped again: "a/b~c"
    // becomes "a~1b~0c".
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

ErrorPlace ErrorPlace::key(const std::string& name) const {
    ErrorPlace p = *this;
    p.pointer += "/" + escapePointerSegment(name);
    return p;
}

ErrorPlace ErrorPlace::index(size_t i) const {
    ErrorPlace p = *this;
    p.pointer += "/" + std::to_string(i);
    return p;
}

ErrorPlace ErrorPlace::withField(std::string label) const {
    ErrorPlace p = *this;
    p.field = std::move(label);
    return p;
}

ErrorPlace elementPlace(const ErrorPlace& fieldPlace, const size_t* first, const size_t* last) {
    ErrorPlace p = fieldPlace;
    // Indices 2 and 0 on field "T.f" add "/2/0" to the pointer and make the label "T.f[2][0]". The
    // new label is built from the old p before the assignment replaces it; an empty range returns
    // the field's place unchanged.
    for (const size_t* i = first; i != last; ++i) p = p.index(*i).withField(p.field + "[" + std::to_string(*i) + "]");
    return p;
}

ErrorPlace callKeyPlace(const ErrorPlace& callPlace, const char* key) {
    return callPlace.key(key).withField(callPlace.field + "." + key);
}

ErrorPlace PendingReference::place() const {
    // Without a field place this starts from a blank one, and the indices are not used. For a call
    // target, the "target" key is then added below the element.
    const ErrorPlace at = fieldPlace ? elementPlace(*fieldPlace, indices.begin(), indices.end()) : ErrorPlace{};
    return callTarget ? callKeyPlace(at, "target") : at;
}

}  // namespace tsim
