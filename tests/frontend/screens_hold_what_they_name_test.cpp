// Every object the menus and the drive look up by name, or switch as a screen, is in the content
// of its screen, and every button calls an operation that exists on the object it names. A name
// the code looks for and no content holds is a feature that never shows (the free-coin countdown
// had no label anywhere); a button bound to a missing operation does nothing when pressed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "levels/LevelScenes.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReport.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace tsim {
namespace {

const std::string kContent = std::string(TSIM_SOURCE_DIR) + "/content";

// Where each name must be found: a scene file, a prefab, or "levels" (every level the route
// builder makes).
const std::map<std::string, std::vector<std::string>> kNamed = {
    {"scene:HomeScene", {"SOUND", "Home_Can", "LevelMap_Can", "RouteSelectScreen", "InventoryScreen", "TrainShopScreen",
                         "QuestScreen", "DailyRewardScreen", "FortuneWheelScreen", "Setting_Can", "Info_Can", "Exit_Can",
                         "Rate_Can", "LVL_Require_XP_Canvas", "Not_Enough_Can"}},
    {"scene:Loading", {"Count_TXT", "Fill_Bar", "Tips_TXT", "Signal_Raw"}},
    {"prefab:InventoryScreen", {"Spin_TIMER_TXT", "FreeCoin_TIMER_TXT", "Next_BT_Arrow", "Fuel_Dialog_Can", "Buy_Canvas",
                                "NotEnough_XP_can", "Coach_Conform_Can", "QuestClim_Require_Can", "ReturnFuel_Info_Can",
                                "Comp_Prev_Route_Info_Can", "BankLimit_Over_Can", "Bank_Or_Video_Can"}},
    {"prefab:FortuneWheelScreen", {"Spin_TIMER_TXT"}},
    {"prefab:TrainShopScreen", {"Next_BT_Arrow", "Buy_Canvas", "NotEnough_XP_can", "LVL_Require_XP_Canvas", "CommingSoon_Can",
                                "RouteInfo_Can"}},
    {"prefab:QuestScreen", {"RankClaim_Can"}},
    {"prefab:RouteSelectScreen", {"Quest_Claim_Require_Can"}},
    {"levels", {"AllScripts", "Train", "Engine_New", "HornBtn", "WiperBtn", "CameraBtn"}},
};

void walk(const SceneObject& o, const std::function<void(const SceneObject&)>& visit) {
    visit(o);
    for (const SceneObject* child : o.children()) walk(*child, visit);
}

std::string pathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

class Screens : public ::testing::Test {
protected:
    // What one source builds, walked object by object.
    void build(const std::string& source, const std::function<void(const SceneObject&)>& visit) {
        std::function<void()> make;
        if (source.rfind("prefab:", 0) == 0) {
            make = [&] { ContentLoader(engine, prefabs, report).buildPrefab(source.substr(7)); };
        } else if (source.rfind("scene:", 0) == 0) {
            auto doc = JsonDocument::fromFile(kContent + "/scenes/" + source.substr(6) + ".json", report);
            ASSERT_TRUE(doc) << source;
            for (const auto& root : engine.buildDetached([&] { ContentLoader(engine, prefabs, report).buildScene(*doc); }))
                walk(*root, visit);
            return;
        } else {
            make = [&] {
                for (int level = 0; level < LevelScenes::kLevelCount; ++level) {
                    // Kept whole while its errors are read: a loop over the errors of the
                    // returned report itself would read them after it is gone.
                    const ContentReport built = LevelScenes::buildLevel(engine, level);
                    for (const ContentError& e : built.errors()) report.add(e);
                }
            };
        }
        for (const auto& root : engine.buildDetached(make)) walk(*root, visit);
    }

    Engine engine;
    PrefabLibrary prefabs{kContent + "/prefabs"};
    ContentReport report;
};

TEST_F(Screens, EveryObjectLookedUpByNameIsInItsScreensContent) {
    for (const auto& [source, names] : kNamed) {
        std::set<std::string> present;
        build(source, [&](const SceneObject& o) { present.insert(o.name()); });
        for (const std::string& name : names) EXPECT_TRUE(present.count(name)) << source << " holds no object named " << name;
    }
    EXPECT_TRUE(report.ok());
}

TEST_F(Screens, EveryButtonCallsAnOperationThatExistsOnItsTarget) {
    std::vector<std::string> sources{"levels"};
    for (const std::string& name : prefabs.names()) sources.push_back("prefab:" + name);
    for (const auto& entry : std::filesystem::directory_iterator(kContent + "/scenes"))
        sources.push_back("scene:" + entry.path().stem().string());
    for (const std::string& source : sources) {
        build(source, [&](const SceneObject& o) {
            const Button* button = o.GetComponent<Button>();
            if (!button) return;
            for (const BoundCall& call : button->onClick) {
                const std::string what = source + ": " + pathOf(o) + " calls " + call.type + "." + call.method;
                const SceneObject* target = call.target.get();
                if (!target) {
                    ADD_FAILURE() << what << " on no object";
                    continue;
                }
                const Component* c = target->GetComponent(call.type);
                if (!c) {
                    ADD_FAILURE() << what << ", but " << pathOf(*target) << " has no " << call.type;
                    continue;
                }
                EXPECT_TRUE(c->typeInfo().findMethod(call.method)) << what << ", which " << call.type << " does not have";
            }
        });
    }
    EXPECT_TRUE(report.ok());
}

}  // namespace
}  // namespace tsim
