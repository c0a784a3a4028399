// Every behaviour the game registers is placed somewhere a player meets it: on an object of a
// scene, a prefab or a level the route builder makes. A behaviour compiled and tested but placed
// nowhere does nothing for the player (the inventory demonstration that kept the back key dead,
// the arrows that never moved), so this fails naming each one, unless the short list below says
// why it needs no place.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <typeinfo>
#include <map>
#include <set>
#include <string>

#include "levels/HomeBackdrop.h"
#include "levels/LevelScenes.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReport.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"

namespace tsim {
namespace {

const std::string kGameContent = std::string(TSIM_SOURCE_DIR) + "/content";

// Behaviours that are right to be on no object of the content, and why.
const std::map<std::string, std::string> kNeedNoPlace = {
    {"Speed_Notify", "the drive never shows its panel by itself; it waits for a level that flashes it"},
    {"MovePoint", "a bare marker that does nothing; the route builder places plain objects instead"},
    {"EarnStarScript", "the level map's Level_Manager shows each level's stars; a second picture would repeat them"},
};

// A behaviour of the game itself, declared in namespace tsim: the test suite's own behaviours
// live in nested or unnamed namespaces, and the engine's are not behaviours of the game but the
// few on the list.
bool gameBehaviour(const TypeInfo& type) {
    if (!type.isA("Behaviour") || !type.cppType) return false;
    const std::string mangled = type.cppType->name();
    return mangled == "N4tsim" + std::to_string(type.name().size()) + type.name() + "E";
}

void collect(Engine& engine, const std::function<void()>& build, std::set<std::string>& placed) {
    for (const auto& root : engine.buildDetached(build)) {
        std::vector<const SceneObject*> todo{root.get()};
        while (!todo.empty()) {
            const SceneObject* o = todo.back();
            todo.pop_back();
            // A base is placed with each type built on it.
            for (const auto& c : o->components())
                for (const TypeInfo* t = &c->typeInfo(); t; t = t->base()) placed.insert(t->name());
            for (const SceneObject* child : o->children()) todo.push_back(child);
        }
    }
}

TEST(NothingLeftUnplaced, EveryBehaviourIsOnAnObjectOfTheGamesContentOrSaysWhyNot) {
    Engine engine;
    PrefabLibrary prefabs(kGameContent + "/prefabs");
    ContentReport report;
    std::set<std::string> placed;
    for (const std::string& name : prefabs.names())
        collect(engine, [&] { ContentLoader(engine, prefabs, report).buildPrefab(name); }, placed);
    for (const auto& entry : std::filesystem::directory_iterator(kGameContent + "/scenes")) {
        auto doc = JsonDocument::fromFile(entry.path().string(), report);
        ASSERT_TRUE(doc) << entry.path();
        collect(engine, [&] { ContentLoader(engine, prefabs, report).buildScene(*doc); }, placed);
    }
    for (int level = 0; level < LevelScenes::kLevelCount; ++level)
        collect(engine, [&] {
            // Kept whole while its errors are read: a loop over the errors of the returned
            // report itself would read them after it is gone.
            const ContentReport built = LevelScenes::buildLevel(engine, level);
            for (const ContentError& e : built.errors()) report.add(e);
        }, placed);
    collect(engine, [&] {
        const ContentReport built = HomeBackdrop::buildInto(engine);
        for (const ContentError& e : built.errors()) report.add(e);
    }, placed);
    EXPECT_TRUE(report.ok()) << "the game's content loads cleanly";

    for (const TypeInfo* type : TypeRegistry::all()) {
        if (!gameBehaviour(*type) || placed.count(type->name())) continue;
        if (kNeedNoPlace.count(type->name())) continue;
        ADD_FAILURE() << type->name() << " is registered but no scene, prefab or level places it";
    }
    for (const auto& [name, why] : kNeedNoPlace)
        EXPECT_FALSE(placed.count(name)) << name << " is placed now: take it off the list (" << why << ")";
}

}  // namespace
}  // namespace tsim
