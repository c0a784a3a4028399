#pragma once
// The economy screens as the game builds them: each test loads a screen's real prefab into a
// test world on a memory store, with a scripted clock and the scenes a button may load.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/Engine_UPGRADE.h"
#include "economy/Route_Select_Info.h"
#include "economy/Route_Select_Inventory.h"
#include "platform/content/Content.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/device/ManualClock.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"
#include "state/ResetGameState.h"
#include "support/TestWorld.h"

namespace tsim::test {

class EconomyTest : public ::testing::Test {
public:
    EconomyTest() {
        PrefStore::useMemory();
        resetGameState();
        clock = &Device::install(std::make_unique<ManualClock>());  // a Monday
        setContentDirectory(TSIM_SOURCE_DIR "/content");
        for (const char* scene : {"Loading", "HomeScene"}) world.engine.scenes().registerScene(scene, [](Engine&) {});
    }
    ~EconomyTest() override {
        PrefStore::useMemory();
        resetGameState();
        Device::reset();
    }

    // A screen's prefab, started by one frame.
    SceneObject* open(const std::string& prefab) {
        root = loadPrefab(prefab);
        EXPECT_NE(root, nullptr) << prefab;
        world.step();
        return root;
    }
    // The object of that name anywhere under the screen, shown or not.
    SceneObject* part(const std::string& name) const { return findUnder(root, name); }
    static SceneObject* findUnder(SceneObject* at, const std::string& name) {
        if (!at) return nullptr;
        if (at->name() == name) return at;
        for (SceneObject* c : at->children())
            if (SceneObject* found = findUnder(c, name)) return found;
        return nullptr;
    }
    bool shown(const std::string& name) const {
        SceneObject* o = part(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->activeInHierarchy();
    }
    std::string textOf(const std::string& name) const {
        SceneObject* o = part(name);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return t ? t->text : "";
    }
    // Presses the button as the player does: nothing happens when it is locked or hidden.
    bool press(const std::string& name) { return press(part(name)); }
    bool press(SceneObject* o) {
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        EXPECT_NE(b, nullptr) << (o ? o->name() : "no object");
        const bool done = b && b->click();
        world.step();
        return done;
    }
    bool interactable(const std::string& name) const {
        SceneObject* o = part(name);
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        return b && b->usable();
    }
    static int saved(const IntKey& key) { return PrefStore::GetInt(key); }
    static int wallet() { return PrefStore::GetInt(keys::TOTAL_XP); }
    std::string sceneNow() { return world.engine.scenes().activeSceneName(); }

    TestWorld world;
    ManualClock* clock = nullptr;
    SceneObject* root = nullptr;
};

}  // namespace tsim::test
