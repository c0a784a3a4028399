#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

namespace tsim {

class SceneObject;
class Transform;

// Something attached to one scene object. Behaviours and media components switch on and off
// through `enabled`; other components ignore it.
class Component : public Object {
public:
    using BaseType = void;
    static constexpr const char* kTypeName = "Component";
    static void describe(TypeInfo& t) { t.field("enabled", &Component::enabled_); }
    virtual const TypeInfo& typeInfo() const { return TypeRegistry::get<Component>(); }

    ~Component() override = default;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool on) { enabled_ = on; }
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;

protected:
    bool enabled_ = true;

private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
};

}  // namespace tsim
