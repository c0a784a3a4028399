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
    bool attached() const { return owner_ != nullptr; }  // on an object (always, once added)
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool on) { enabled_ = on; }
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    // Destroyed on its own and taken off its object; freed at the end of the frame.
    bool removed() const { return removed_; }

    template <class T> T* GetComponent() const;

protected:
    // Tells the engine's change notices that this object's pose, activity or drawing changed.
    void noticeChange();

    bool enabled_ = true;

private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* owner_ = nullptr;
    bool removed_ = false;  // destroyed: off its object, freed at the end of the frame
};

}  // namespace tsim
