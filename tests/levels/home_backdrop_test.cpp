// The home screen's backdrop: the player's chosen train standing at a station behind the menus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "levels/HomeBackdrop.h"
#include "platform/content/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/Camera.h"
#include "platform/store/PrefStore.h"
#include "scenery/RollIn.h"
#include "scenery/TrainModel.h"
#include "state/PrefKeys.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

const std::string kSourceContent = std::string(TSIM_SOURCE_DIR) + "/content";

class HomeBackdropTest : public ::testing::Test {
protected:
    HomeBackdropTest() {
        PrefStore::useMemory();
        setContentDirectory(kSourceContent);
        world.engine.scenes().registerScene("Backdrop", [](Engine& engine) { HomeBackdrop::buildInto(engine).log(); });
    }
    ~HomeBackdropTest() override { setContentDirectory("content"); }

    SceneObject* train() const { return SceneObject::Find("HomeTrain"); }
    // The locomotive models shown, by their place in the shop's order.
    std::vector<int> shownModels() const {
        std::vector<int> shown;
        SceneObject* loco = nullptr;
        if (train())
            for (SceneObject* child : train()->children())
                if (child->GetComponent<TrainModel>()) loco = child;
        if (!loco) return shown;
        for (int k = 1; k <= 4; ++k)
            for (SceneObject* child : loco->children())
                if (child->name() == "Model" + std::to_string(k) && child->activeSelf()) shown.push_back(k);
        return shown;
    }

    test::TestWorld world;
};

TEST_F(HomeBackdropTest, TheSelectedTrainIsTheOneShownAndTheFirstWhenNoneIsSaved) {
    struct Case {
        int saved;
        int shown;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}}) {
        PrefStore::SetInt(keys::SELECTED_TRAIN, c.saved);
        ASSERT_TRUE(world.engine.scenes().loadNow("Backdrop"));
        world.step();
        EXPECT_EQ(shownModels(), std::vector<int>{c.shown}) << "saved train " << c.saved;
    }
}

TEST_F(HomeBackdropTest, ATrainChosenInTheShopShowsWithoutLeavingTheScreen) {
    PrefStore::SetInt(keys::SELECTED_TRAIN, 1);
    ASSERT_TRUE(world.engine.scenes().loadNow("Backdrop"));
    world.step();
    PrefStore::SetInt(keys::SELECTED_TRAIN, 3);
    world.step();
    EXPECT_EQ(shownModels(), std::vector<int>{3});
}

TEST_F(HomeBackdropTest, TheTrainRollsInAlongTheLineThenStandsAtThePlatformWithNothingLeftRunning) {
    ASSERT_TRUE(world.engine.scenes().loadNow("Backdrop"));
    RollIn* roll = train()->GetComponent<RollIn>();
    ASSERT_NE(roll, nullptr);
    world.step();
    const Vec3 first = train()->transform().position();
    world.runFor(roll->seconds / 2);
    const Vec3 half = train()->transform().position();
    world.runFor(roll->seconds);
    const Vec3 stop = train()->transform().position();
    // Back along the line at first, most of the way in by half time, braking to its place.
    EXPECT_NEAR(glm::length(stop - first), roll->distance, 1.0f);
    EXPECT_LT(glm::length(stop - half), roll->distance / 3);
    EXPECT_NEAR(stop.x, first.x, 1e-3f) << "a straight line runs along z";
    EXPECT_FALSE(roll->enabled());
    world.runFor(1);
    EXPECT_EQ(train()->transform().position(), stop);
}

TEST_F(HomeBackdropTest, TheHomeSceneHoldsItsMenusSeenThroughTheBackdropsCamera) {
    HomeBackdrop::registerHomeScene(world.engine.scenes());
    ASSERT_TRUE(world.engine.scenes().loadNow(HomeBackdrop::kScene));
    world.step();
    ASSERT_NE(SceneObject::Find("Home_Can"), nullptr);
    ASSERT_NE(train(), nullptr);
    Camera* seen = Camera::main(world.engine);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->gameObject().name(), "HomeCamera");
}

TEST_F(HomeBackdropTest, WithoutItsRouteFileTheHomeSceneStillHoldsItsMenus) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "home-backdrop-missing";
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::copy_file(kSourceContent + "/scenes/HomeScene.json", dir / "scenes/HomeScene.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::error_code ec;
    std::filesystem::create_directory_symlink(kSourceContent + "/prefabs", dir / "prefabs", ec);
    setContentDirectory(dir.string());
    HomeBackdrop::registerHomeScene(world.engine.scenes());
    ASSERT_TRUE(world.engine.scenes().loadNow(HomeBackdrop::kScene));
    world.step();
    EXPECT_NE(SceneObject::Find("Home_Can"), nullptr);
    EXPECT_EQ(train(), nullptr);
}

}  // namespace
}  // namespace tsim
