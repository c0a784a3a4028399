#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace tsim {

class Engine;
class Transform;
class Behaviour;

// An object of the scene: a name, an active flag, a place in the object tree, a Transform and
// the components attached to it. Objects are created and owned by the Engine.
class SceneObject : public Object {
public:
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name);

    bool activeSelf() const { return activeSelf_; }
    // Self and every parent active.
    bool activeInHierarchy() const;
    // Deactivating calls OnDisable of the enabled behaviours below and ends their routines.
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    // worldPositionStays keeps the world pose (position, rotation and scale); otherwise the
    // local values are kept. An object being destroyed, or one of a scene still loading when
    // this one is live (or the other way round), cannot be a parent: that is logged and ignored.
    void setParent(SceneObject* parent, bool worldPositionStays = true);
    SceneObject* findChild(std::string_view name) const;  // direct children, active or not
    bool isDescendantOf(const SceneObject* ancestor) const;

    template <class T> T* AddComponent();
    Component* AddComponent(const std::string& typeName);  // null for an unknown type
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    Component* GetComponent(const std::string& typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Survives scene loads (only meaningful on a root object).
    bool persistent() const { return persistent_; }
    const std::string& sceneName() const { return sceneName_; }
    Engine& engine() const { return *engine_; }
    // True from the moment destruction begins (OnDisable has run, OnDestroy is about to).
    bool destroyed() const { return destroyed_; }

    // The first active object of that name in load order, or null.
    static SceneObject* Find(std::string_view name);

private:
    friend class Engine;
    friend class Behaviour;  // setEnabled wakes a behaviour only on a live object
    friend Component* attachComponent(SceneObject& owner, std::unique_ptr<Component> component);
    SceneObject(Engine& engine, std::string name);
    void attach(std::unique_ptr<Component> c);
    void propagateActive(bool nowActive);
    bool chainActive() const;  // activeSelf here and in every parent

    Engine* engine_;
    std::string name_;
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool destroyed_ = false;
    bool live_ = false;    // part of the running world (not a scene still being built)
    bool staged_ = false;  // built for a scene load that has not activated yet
    bool destroyRequested_ = false;  // Destroy without delay: goes at the end of this frame
    bool indexed_ = false;           // in the engine's name index
    unsigned long long loadOrder_ = 0;
    // chainActive() as last worked out, and the engine's hierarchy version it holds for: the
    // frame loop asks every behaviour's object each frame, and switches and moves are rare.
    mutable unsigned long long chainCheckedAt_ = 0;
    mutable bool chainActive_ = true;
    unsigned long long noticedIn_ = 0;  // the engine's change round it was last noticed in
    std::string sceneName_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>();
    T* raw = c.get();
    attach(std::move(c));
    return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : components_)
        if (auto t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto t = GetComponent<T>()) return t;
    for (SceneObject* child : children_)
        if (auto t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace tsim
