// Every button of the game's screens can be pressed with a finger: a touch reaches a button only
// through a graphic that takes touches, on the button or inside it. Two buttons once lacked one
// (the quest claim, the route screen's all-routes toggle), so a player could not press what the
// scenarios' direct presses reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReport.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace tsim {
namespace {

const std::string kContent = std::string(TSIM_SOURCE_DIR) + "/content";

bool takesTouches(const SceneObject& object) {
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) return true;
    const auto& children = object.children();
    return std::any_of(children.begin(), children.end(), [](const SceneObject* child) { return takesTouches(*child); });
}

std::string pathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// The buttons no touch can reach in what `build` makes, each named by its path.
std::vector<std::string> untouchableButtons(Engine& engine, const std::function<void()>& build) {
    std::vector<std::string> out;
    for (const auto& object : engine.buildDetached(build))
        if (object->GetComponent<Button>() && !takesTouches(*object)) out.push_back(pathOf(*object));
    return out;
}

TEST(ButtonsTakeTouches, EveryButtonOfEveryScreenHasAGraphicThatTakesTouches) {
    Engine engine;
    PrefabLibrary prefabs(kContent + "/prefabs");
    ContentReport report;
    for (const std::string& name : prefabs.names()) {
        const auto untouchable = untouchableButtons(engine, [&] { ContentLoader(engine, prefabs, report).buildPrefab(name); });
        for (const std::string& path : untouchable) ADD_FAILURE() << "prefab " << name << ": button " << path << " cannot be touched";
    }
    for (const auto& entry : std::filesystem::directory_iterator(kContent + "/scenes")) {
        auto doc = JsonDocument::fromFile(entry.path().string(), report);
        ASSERT_TRUE(doc) << entry.path();
        const auto untouchable = untouchableButtons(engine, [&] { ContentLoader(engine, prefabs, report).buildScene(*doc); });
        for (const std::string& path : untouchable)
            ADD_FAILURE() << entry.path().filename().string() << ": button " << path << " cannot be touched";
    }
    EXPECT_TRUE(report.ok()) << "the game's content loads cleanly";
}

}  // namespace
}  // namespace tsim
