#pragma once
// Builds objects from content files through the type registry, in two passes: first every
// object, its components and plain field values (in file order, which is load order), then
// parents and references, so that an id may be used before the object that carries it.
//
// Bad content never stops a load: each problem goes to the report and only the bad part is
// skipped (an unknown component is not added, a wrong value leaves the field at its default,
// a dangling reference stays null, an unknown prefab instance is left out).
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/SceneReferences.h"

namespace tsim {

class Component;
class ContentReport;
class Engine;
class JsonDocument;
class PrefabLibrary;
class PrefabTemplate;
class SceneObject;
class Transform;
struct PendingReference;

class ContentLoader {
public:
    // Prefab instances inside prefabs nest at most this deep.
    static constexpr size_t kMaxPrefabDepth = 16;

    ContentLoader(Engine& engine, PrefabLibrary& prefabs, ContentReport& report);
    ~ContentLoader();

    // Every object of a scene file, created where Engine::createObject puts them now (inside a
    // scene factory: into the scene being built, asleep until it activates).
    void buildScene(const JsonDocument& doc);
    // The same a few objects at a time, for a start that must not hold the page for long: each
    // call builds the next objects (at least one) until `timeUp` says so, and the call after the
    // last object links them. True once the scene is whole; `doc` stays the same throughout.
    bool buildSceneSome(const JsonDocument& doc, const std::function<bool()>& timeUp);

    // One prefab's object tree; its root, or null when the prefab cannot be built at all.
    SceneObject* buildPrefab(const std::string& name);

    // Objects created so far, prefab contents included.
    int objectCount() const { return objectCount_; }

    // What a scene's names are checked against once it is built (the game's own libraries unless
    // told otherwise: the validator checks a content folder against that folder's sounds).
    void setReferenceNames(ReferenceNames names) { names_ = std::move(names); }

private:
    struct Scope;

    void buildObjects(Scope& scope, const nlohmann::json& root, const ErrorPlace& place);
    const nlohmann::json* objectList(Scope& scope, const nlohmann::json& root, const ErrorPlace& place);
    SceneObject* buildObject(Scope& scope, const nlohmann::json& entry, ErrorPlace place);
    SceneObject* buildInstance(Scope& scope, const nlohmann::json& entry, ErrorPlace place, const std::string& id);
    SceneObject* buildPrefabTree(const std::string& name, PlaceRef site, const std::vector<std::string>& chain);
    SceneObject* buildPrefabFile(const std::string& name, const JsonDocument& doc, const std::vector<std::string>& chain);
    std::unique_ptr<PrefabTemplate> makeTemplate(const std::string& name, const JsonDocument& doc,
                                                 const std::vector<std::string>& chain);
    void registerId(Scope& scope, const std::string& id, SceneObject* object, const ErrorPlace& place);
    void readParent(Scope& scope, SceneObject& object, const nlohmann::json& entry, ErrorPlace place);
    void readTransform(Scope& scope, Transform& transform, const nlohmann::json& value, PlaceRef place);
    void readComponents(Scope& scope, SceneObject& object, const nlohmann::json& list, PlaceRef place);
    void applyOverrides(Scope& outer, SceneObject& root, const nlohmann::json& overrides, const ErrorPlace& place);
    void link(Scope& scope);
    // Each built object's references by what its types declare (SceneReferences.h).
    void checkReferences(const Scope& scope);
    void checkTree(const Scope& scope, const std::unordered_set<const SceneObject*>& entries, const SceneObject& object,
                   size_t entry, const std::string& path);
    // False when a reference the file gives could not be set (the problem is reported).
    bool resolve(Scope& scope, const PendingReference& ref);
    SceneObject* lookup(Scope& scope, const nlohmann::json& id, PlaceRef place);
    bool checkKeys(const nlohmann::json& object, std::initializer_list<std::string_view> allowed, PlaceRef place,
                   const char* what);

    struct PrefabUse {
        int requests = 0;
        std::unique_ptr<PrefabTemplate> copyable;  // made at the second request, when the prefab allows
    };

    Engine& engine_;
    PrefabLibrary& prefabs_;
    ContentReport& report_;
    ReferenceNames names_ = ReferenceNames::ofTheGame();
    int objectCount_ = 0;
    // Needed references whose value was given but could not be set, as (component, "Type.field[i]").
    std::set<std::pair<const Component*, std::string>> unresolved_;
    std::map<std::string, PrefabUse> prefabUses_;
    // A scene built a few objects at a time: its file's scope and the next object to build.
    std::unique_ptr<Scope> slices_;
    const nlohmann::json* sliceObjects_ = nullptr;
    size_t sliceNext_ = 0;
};

}  // namespace tsim
