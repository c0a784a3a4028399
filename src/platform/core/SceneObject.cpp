/*
 * Implements the objects of a scene: a tree of parents and children in which each object owns its
 * components. Whether an object is active depends on its own switch and those of its ancestors,
 * and chainActive caches that answer against a version number held by the engine. SetActive and
 * setParent compare the answer before and after their change and, when it differs, call
 * propagateActive to wake or put to sleep the behaviours from that object down. Changes to
 * structure are reported to the engine, which also registers attached components.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace tsim {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->owner_ = this;
    components_.push_back(std::move(t));
}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const { return chainActive() && !destroyed_; }

bool SceneObject::chainActive() const {
    const unsigned long long version = engine_->hierarchyVersion_;
    if (chainCheckedAt_ == version) return chainActive_;
    // Up to the first parent that knows its answer (or one switched off), not always to the root.
    bool active = true;
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o != this && o->chainCheckedAt_ == version) {
            // A parent's cached answer already covers its own ancestors, so the walk can end here:
            // nothing between this object and that parent was switched off.
            active = o->chainActive_;
            break;
        }
        if (!o->activeSelf_) {
            active = false;
            break;
        }
    }
    chainActive_ = active;
    chainCheckedAt_ = version;
    return active;
}

void SceneObject::setName(std::string name) {
    if (indexed_)
        engine_->renameObject(this, std::move(name));
    else
        name_ = std::move(name);
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    engine_->hierarchyChanged();
    engine_->noticeChange(*this);
    // Read again after hierarchyChanged, since chainActive repeats its cached answer while the
    // engine's version stays the same. Under an inactive parent both readings are false and no
    // callback runs.
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) propagateActive(nowActive);
}

void SceneObject::propagateActive(bool nowActive) {
    // Only objects that are live in the world get callbacks; staged ones wake on activation.
    if (!live_) return;
    // A callback may add components or children, or switch this object back; work from a
    // snapshot and stop once the state has flipped again (that change told everyone after us).
    std::vector<Behaviour*> present;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) present.push_back(b);
    for (Behaviour* b : present) {
        if (activeInHierarchy() != nowActive) return;
        if (nowActive)
            engine_->wake(*b);
        else
            engine_->sleep(*b);
    }
    for (SceneObject* child : std::vector<SceneObject*>(children_)) {
        if (activeInHierarchy() != nowActive) return;
        // An earlier callback may have moved this child elsewhere; a child that is itself switched
        // off stays inactive whatever its parent does, so its branch is skipped.
        if (child->parent_ == this && child->activeSelf_) child->propagateActive(nowActive);
    }
}

void SceneObject::setParent(SceneObject* parent, bool worldPositionStays) {
    // Moving an object under itself or one of its descendants would close a loop, and the walks up
    // parent_ would not end.
    if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
    if (parent && (parent->destroyed_ || parent->staged_ != staged_)) {
        log::error("\"" + name_ + "\" cannot be put under \"" + parent->name_ + "\": " +
                   (parent->destroyed_ ? "that object is being destroyed"
                                       : "one of them belongs to a scene that is still loading"));
        return;
    }
    // The world pose has to be read before the parent link changes; afterwards it would be
    // measured under the new parent.
    const Vec3 pos = transform_->position();
    const Quat rot = transform_->rotation();
    const Vec3 scale = transform_->lossyScale();
    const bool wasActive = activeInHierarchy();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    engine_->hierarchyChanged();
    engine_->structureChanged();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        transform_->setPosition(pos);
        transform_->setRotation(rot);
        const Vec3 parentScale = parent_ ? parent_->transform().lossyScale() : Vec3(1, 1, 1);
        // A world scale of 6 under a parent scale of 2 needs a local scale of 3. A parent scale of
        // 0 cannot be divided by, so the world value is used as it is.
        auto ratio = [](float v, float s) { return s == 0.0f ? v : v / s; };
        transform_->setLocalScale({ratio(scale.x, parentScale.x), ratio(scale.y, parentScale.y), ratio(scale.z, parentScale.z)});
    }
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) propagateActive(nowActive);
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (SceneObject* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

bool SceneObject::isDescendantOf(const SceneObject* ancestor) const {
    // Starts at the parent, so an object does not count as its own descendant; setParent tests
    // that case itself.
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

Component* attachComponent(SceneObject& owner, std::unique_ptr<Component> component) {
    Component* raw = component.get();
    owner.attach(std::move(component));
    return raw;
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    engine_->structureChanged();
    engine_->registerComponent(raw);
}

Component* SceneObject::AddComponent(const std::string& typeName) {
    const TypeInfo* info = TypeRegistry::find(typeName);
    if (!info || !info->create) return nullptr;
    return info->create(*this);
}

Component* SceneObject::GetComponent(const std::string& typeName) const {
    for (auto& c : components_)
        if (c->typeInfo().isA(typeName)) return c.get();
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view name) { return Engine::current().find(name); }

// ---- Component helpers that need the object ----

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::noticeChange() {
    // Without an owner, as before attach has run, there is no object to report, so the change
    // passes silently.
    if (owner_) owner_->engine().noticeChange(*owner_);
}

}  // namespace tsim
