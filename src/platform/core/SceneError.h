#pragma once
// A fault in the scene's content met while a behaviour runs: an index beyond an array the
// scene fills, a reference that must be set and is not. The engine catches it around each
// callback, logs it once and carries on with the next behaviour.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace tsim {

class Component;

inline constexpr const char* kNotSetText = "is not set";  // the wording of an unset reference, everywhere

class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // site: "<object>/<Type>.<field>"
    SceneError(std::string site, const std::string& problem)
        : std::runtime_error(site + ": " + problem), site_(std::move(site)) {}
    // Where the fault is, without the details that change between repeats; may be empty.
    const std::string& site() const { return site_; }

private:
    std::string site_;
};

// The two ways a behaviour meets a fault of its scene, both logged once as
// "<object>/<Type>.<field>: <problem>": a fault it cannot go on past skips the rest of the
// callback (thrown, caught by the engine around each callback and logged once per place); one
// it can do without (a sound that is not there) is only reported, once per message.
[[noreturn]] void throwSceneError(const Component& where, const std::string& field, const std::string& problem);
void reportSceneError(const Component& where, const std::string& field, const std::string& problem);

// Checked access to an array field that the scene fills.
template <class T>
T& at(std::vector<T>& v, long long index, const Component& owner, const char* field) {
    if (index < 0 || static_cast<size_t>(index) >= v.size())
        throwSceneError(owner, field,
                        "index " + std::to_string(index) + " is outside the array of " + std::to_string(v.size()));
    return v[static_cast<size_t>(index)];
}
template <class T>
const T& at(const std::vector<T>& v, long long index, const Component& owner, const char* field) {
    return at(const_cast<std::vector<T>&>(v), index, owner, field);
}

// A reference the behaviour cannot do without (declared with TypeInfo::needed, so content that
// leaves it unset is reported as it loads; here it may be gone since).
template <class T>
T& require(const Ref<T>& ref, const Component& owner, const char* field) {
    if (!ref) throwSceneError(owner, field, kNotSetText);
    return *ref;
}

}  // namespace tsim
