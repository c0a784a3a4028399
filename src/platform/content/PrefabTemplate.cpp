/*
 * Turns a freshly built object tree into a template and stamps out copies of it. make takes
 * ownership of the objects, refuses trees that a copy could not match, and records children,
 * components and reference fields as positions in the build order. instantiate makes its copies in
 * that same order, so one index names both an original and its copy. It works in three passes:
 * objects with their fields, then parents, then references, because the later passes need every
 * copy to exist.
 */
#include "platform/content/PrefabTemplate.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Rigidbody.h"

namespace tsim {

namespace {

// Every reference held at `addr` is null or points at one of `inside`.
bool refsStayInside(const FieldType& type, void* addr, const std::unordered_set<const Object*>& inside) {
    // Arrays are walked down to their elements, and an empty one passes. Other kinds go straight
    // to getRef, so the caller first lets through only types for which holdsRefs is true.
    if (type.kind == FieldKind::Array) {
        for (size_t i = 0, n = type.size(addr); i < n; ++i)
            if (!refsStayInside(*type.element, type.at(addr, i), inside)) return false;
        return true;
    }
    const Object* target = type.getRef(addr);
    return !target || inside.count(target);
}

// Making these has effects beyond the component (a behaviour's lifecycle, a body announcing
// itself to the physics world), so a tree holding one is always built from its file.
bool plain(const Component& c) { return !dynamic_cast<const Behaviour*>(&c) && !dynamic_cast<const Rigidbody*>(&c); }

}  // namespace

std::unique_ptr<PrefabTemplate> PrefabTemplate::make(std::vector<std::unique_ptr<SceneObject>> built, SceneObject* root) {
    // The root has to come first because instantiate returns the first copy. Whenever null is
    // returned, the objects go with `built`, so the caller cannot use them afterwards.
    if (built.empty() || built.front().get() != root || root->parent()) return nullptr;
    std::unordered_map<const SceneObject*, int> index;
    std::unordered_set<const Object*> inside;
    // Both lookups are completed before any check, since a reference or a child may point at an
    // object later in the list.
    for (size_t i = 0; i < built.size(); ++i) {
        index.emplace(built[i].get(), static_cast<int>(i));
        inside.insert(built[i].get());
        for (const auto& c : built[i]->components()) inside.insert(c.get());
    }

    auto t = std::unique_ptr<PrefabTemplate>(new PrefabTemplate);
    for (size_t i = 0; i < built.size(); ++i) {
        const SceneObject& o = *built[i];
        if (i > 0 && (!o.parent() || !index.count(o.parent()))) return nullptr;  // one tree under the root
        std::vector<int> children;
        for (const SceneObject* child : o.children()) {
            auto it = index.find(child);
            if (it == index.end()) return nullptr;
            children.push_back(it->second);
        }
        t->childrenOf_.push_back(std::move(children));

        std::vector<Part> parts;
        for (size_t j = 0; j < o.components().size(); ++j) {
            Component& c = *o.components()[j];
            const TypeInfo& info = c.typeInfo();
            // The transform needs no create function: instantiate fills the one the new object
            // already has.
            const bool isTransform = &c == &o.transform();
            // The type the loader would make for this name is this very one.
            if (!plain(c) || (!isTransform && (!info.create || TypeRegistry::find(info.name()) != &info))) return nullptr;
            Part part{&info, isTransform, info.fields()};
            for (const FieldInfo* f : part.fields) {
                if (!holdsRefs(*f->type)) continue;
                if (!refsStayInside(*f->type, f->address(c), inside)) return nullptr;
                // The field is recorded even if it is null now; what counts is that its type can
                // hold a reference.
                t->refFields_.push_back({static_cast<int>(i), static_cast<int>(j), f});
            }
            parts.push_back(std::move(part));
        }
        t->partsOf_.push_back(std::move(parts));
    }
    t->objects_ = std::move(built);
    return t;
}

SceneObject* PrefabTemplate::instantiate(Engine& engine) const {
    std::vector<SceneObject*> copies;
    copies.reserve(objects_.size());
    // Made components are remembered only when there are references to redirect.
    std::vector<std::vector<Component*>> madeOf(refFields_.empty() ? 0 : objects_.size());
    for (size_t i = 0; i < objects_.size(); ++i) {
        const SceneObject& original = *objects_[i];
        SceneObject* copy = engine.createObject(original.name());
        if (!original.activeSelf()) copy->SetActive(false);
        const auto& parts = partsOf_[i];
        for (size_t j = 0; j < parts.size(); ++j) {
            Component& from = *original.components()[j];
            Component* made = parts[j].isTransform ? &copy->transform() : parts[j].info->create(*copy);
            // A copied reference still points into the template at this stage; the last pass
            // redirects it.
            for (const FieldInfo* f : parts[j].fields) f->type->copy(f->address(*made), f->address(from));
            if (!madeOf.empty()) madeOf[i].push_back(made);
        }
        copies.push_back(copy);
    }
    // Attaching in recorded order keeps the siblings' order: with children {2, 1}, copy 2 is
    // attached before copy 1.
    for (size_t i = 0; i < copies.size(); ++i)
        for (int child : childrenOf_[i]) copies[static_cast<size_t>(child)]->setParent(copies[i], false);

    if (!refFields_.empty()) {
        // Objects and components share one map because a reference may aim at either.
        std::unordered_map<const Object*, Object*> copyOf;
        for (size_t i = 0; i < objects_.size(); ++i) {
            copyOf.emplace(objects_[i].get(), copies[i]);
            for (size_t j = 0; j < madeOf[i].size(); ++j) copyOf.emplace(objects_[i]->components()[j].get(), madeOf[i][j]);
        }
        for (const RefField& r : refFields_) {
            Component& made = *madeOf[static_cast<size_t>(r.object)][static_cast<size_t>(r.component)];
            remapRefs(*r.field->type, r.field->address(made), copyOf);
        }
    }
    return copies.front();
}

}  // namespace tsim
