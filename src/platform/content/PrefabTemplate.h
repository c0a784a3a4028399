#pragma once
// A prefab built once, asleep, and copied for each further instance of a load: a level lays
// a thousand track pieces of one prefab, and copying a built tree is several times cheaper
// than reading its file again.
//
// A copy is the object tree that building the file again would give: objects made in the same
// order with the same names and active flags, each object's children in the same order, the
// same components with every registered field copied, and references inside the tree pointing
// into the copy. Only trees for which that holds are taken (see make): plain components whose
// making has no effect beyond themselves, every reference inside the tree, and a file that built
// without a single problem (a faulty prefab is built afresh each time, so that each instance
// reports as before).
#include <memory>
#include <vector>

namespace tsim {

class Engine;
class SceneObject;
struct FieldInfo;
class TypeInfo;

class PrefabTemplate {
public:
    // `built` is what building the prefab file made, in the order it was made; `root` is the
    // tree's root. Null when copying would not give the same tree.
    static std::unique_ptr<PrefabTemplate> make(std::vector<std::unique_ptr<SceneObject>> built, SceneObject* root);

    // A new copy, made where Engine::createObject puts objects now; returns its root.
    SceneObject* instantiate(Engine& engine) const;
    int objectCount() const { return static_cast<int>(objects_.size()); }

private:
    PrefabTemplate() = default;

    struct Part {  // one component: how to make it and what to copy
        const TypeInfo* info;
        bool isTransform;  // every object has one already
        std::vector<const FieldInfo*> fields;
    };
    struct RefField {
        int object;     // index into objects_
        int component;  // index into that object's components
        const FieldInfo* field;
    };

    std::vector<std::unique_ptr<SceneObject>> objects_;  // in the order they were made; [0] is the root
    std::vector<std::vector<int>> childrenOf_;            // each object's children, in their order
    std::vector<std::vector<Part>> partsOf_;              // each object's components, in their order
    std::vector<RefField> refFields_;                     // fields that may hold references
};

}  // namespace tsim
