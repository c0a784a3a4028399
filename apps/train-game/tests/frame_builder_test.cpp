#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "UiTestScene.h"
#include "platform/ui/RectTransform.h"
#include "platform/backends/gl/FrameBuilder.h"
#include "platform/backends/gl/SpriteIcons.h"
#include "platform/backends/gl/UiMesh.h"
#include "platform/core/Transform.h"
#include "platform/media/Camera.h"
#include "platform/media/Light.h"
#include "platform/media/Material.h"
#include "platform/media/Materials.h"
#include "platform/media/MeshRenderer.h"

namespace tsim::test {
namespace {

// A small screen with a little of everything a frame shows: a panel and a button over a
// camera looking at a box that stands still and one that moves.
class FrameBuilderTest : public UiTest {
protected:
    FrameBuilderTest() : atlas(1024, 1024), icons(atlas), mesh(nullptr, icons), builder(mesh) {
        events->setScreenSize({960, 540});
        Materials::add(Material("frame_grey", {0.5f, 0.5f, 0.5f, 1}));
        panel = image("panel", {{0, 0}, {400, 200}});
        playBtn = button("PlayBtn", {{500, 0}, {700, 100}});
        camera = world.add<Camera>("camera");
        camera->gameObject().transform().setPosition({0, 2, -10});
        station = box("station", {0, 0, 0});
        train = box("train", {4, 0, 0});
        world.step();
    }
    MeshRenderer* box(const std::string& name, const Vec3& at) {
        auto* r = world.add<MeshRenderer>(name);
        r->setMaterials({"frame_grey"});
        r->gameObject().transform().setPosition(at);
        return r;
    }
    gl::FrameContent build(const std::vector<const SceneObject*>& pressed = {}) {
        gl::FrameContent out;
        builder.build(world.engine, 960, 540, pressed, out);
        return out;
    }

    gl::AtlasImage atlas;
    gl::SpriteIcons icons;
    gl::UiMesh mesh;
    gl::FrameBuilder builder;
    Image* panel = nullptr;
    Button* playBtn = nullptr;
    Camera* camera = nullptr;
    MeshRenderer* station = nullptr;
    MeshRenderer* train = nullptr;
};

TEST_F(FrameBuilderTest, AScreenWhereNothingChangesNeedsNoNewPictureUntilSomethingDoes) {
    build();  // the first look bakes what stands still
    world.step();
    gl::FrameContent shown = build();
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a panel's colour", [&] { panel->color = {0.2f, 0.3f, 0.4f, 1}; }},
        {"a panel switched off", [&] { panel->gameObject().SetActive(false); }},
        {"the camera turned", [&] { camera->gameObject().transform().setRotation(math::fromEuler({0, 15, 0})); }},
        {"a train moved", [&] { train->gameObject().transform().setPosition({6, 0, 0}); }},
        {"a building moved", [&] { station->gameObject().transform().setPosition({0, 0, 3}); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        for (int frame = 0; frame < 3; ++frame) {
            world.step();
            const gl::FrameContent still = build();
            EXPECT_TRUE(still.samePicture(shown)) << "an idle frame " << frame << " would be drawn";
        }
        c.make();
        world.step();
        const gl::FrameContent changed = build();
        EXPECT_FALSE(changed.samePicture(shown));
        shown = changed;
    }
}

// The train's lamp is the first spot light switched on: a sun is never taken for it, a lamp
// switched off lights nothing, and switching it is a new picture. By day it shows less than
// in the storm's gloom.
TEST_F(FrameBuilderTest, AHeadlampSwitchedOnLightsTheViewAndShowsMostWhenTheSunIsWeak) {
    auto* sun = world.add<Light>("sun");
    sun->type = LightType::Directional;
    auto* lamp = world.add<Light>("lamp");
    lamp->type = LightType::Spot;
    lamp->range = 120;
    lamp->spotAngle = 40;
    lamp->gameObject().transform().setPosition({0, 3, 8});
    lamp->gameObject().SetActive(false);
    world.step();
    const gl::FrameContent off = build();
    EXPECT_FALSE(off.view.lampOn()) << "the sun is not a lamp, and a lamp switched off lights nothing";
    lamp->gameObject().SetActive(true);
    world.step();
    const gl::FrameContent on = build();
    ASSERT_TRUE(on.view.lampOn());
    EXPECT_FALSE(on.samePicture(off));
    EXPECT_EQ(on.view.lampAt, glm::vec3(0, 3, 8));
    EXPECT_GT(on.view.lampAim.z, 0.99f) << "aimed along the lamp's heading, a little down";
    EXPECT_LT(on.view.lampAim.y, 0.0f);
    EXPECT_NEAR(on.view.lampCone, std::cos(glm::radians(20.0f)), 1e-5f);
    EXPECT_EQ(on.view.lampRange, 120);
    sun->intensity = 0.2f;  // a weak sun
    world.step();
    const gl::FrameContent gloom = build();
    EXPECT_GT(gloom.view.lampColor.x, on.view.lampColor.x);
}

TEST_F(FrameBuilderTest, AButtonHeldDownOrAnotherWindowSizeIsANewPicture) {
    const gl::FrameContent shown = build();
    EXPECT_FALSE(build({&playBtn->gameObject()}).samePicture(shown));
    gl::FrameContent wider;
    builder.build(world.engine, 1280, 540, {}, wider);
    EXPECT_FALSE(wider.samePicture(shown));
}

TEST_F(FrameBuilderTest, ASmallStepOfColourIsAFadeThatMayWaitAndAnythingElseIsNot) {
    panel->color = {0.4f, 0.4f, 0.4f, 0.5f};
    build();
    const gl::FrameContent shown = build();
    struct Case {
        const char* what;
        std::function<void()> make;
        bool fading;
    };
    const Case cases[] = {
        {"the alpha a few steps on", [&] { panel->color.a = 0.53f; }, true},
        {"the colour a few steps on", [&] { panel->color = {0.43f, 0.41f, 0.4f, 0.5f}; }, true},
        {"the alpha a big step on", [&] { panel->color.a = 0.9f; }, false},
        {"the panel moved", [&] { panel->gameObject().GetComponent<RectTransform>()->setOffsetMin({4, 0}); }, false},
        {"the camera turned", [&] { camera->gameObject().transform().setRotation(math::fromEuler({0, 2, 0})); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Color color = panel->color;
        const Quat turn = camera->gameObject().transform().rotation();
        c.make();
        EXPECT_EQ(gl::onlyFading(build(), shown), c.fading);
        panel->color = color;
        panel->gameObject().GetComponent<RectTransform>()->setOffsetMin({0, 0});
        camera->gameObject().transform().setRotation(turn);
    }
    EXPECT_FALSE(gl::onlyFading(build(), shown)) << "nothing changed: no fade to draw";
}

TEST_F(FrameBuilderTest, TheAreaToDrawAgainCoversTheChangedWidgetWhereItWasAndWhereItIs) {
    const gl::FrameContent shown = build();
    EXPECT_EQ(gl::changedAreas(build(), shown, 1.0f), std::vector<gl::PixelRect>{}) << "nothing changed";

    // The button moves right by 100 canvas units: 50 pixels at half the reference size.
    playBtn->gameObject().GetComponent<RectTransform>()->setOffsetMin({600, 0});
    playBtn->gameObject().GetComponent<RectTransform>()->setOffsetMax({800, 100});
    const std::optional<std::vector<gl::PixelRect>> areas = gl::changedAreas(build(), shown, 1.0f);
    ASSERT_TRUE(areas);
    // Canvas x 500..800 is 250..400 px; y 0..100 from the bottom is 490..540 px from the top.
    EXPECT_EQ(*areas, (std::vector{gl::PixelRect{248, 488, 402, 540}})) << "both places, two pixels of margin, cut at the edge";

    EXPECT_FALSE(gl::changedAreas(build(), shown, 0.01f)) << "more of the window than asked: the whole is drawn";
    camera->gameObject().transform().setPosition({0, 3, -10});
    EXPECT_FALSE(gl::changedAreas(build(), shown, 1.0f)) << "the scene moved under the UI";
}

TEST_F(FrameBuilderTest, APopupOverADimLeavesTheScreenItCoversTheSameWhateverThePopupDoes) {
    // The canvas is 1920 x 1080 units; the dim leaves a strip at the foot, as over the banner.
    Image* dim = image("Dim", {{0, 120}, {1920, 1080}});
    dim->color = {0, 0, 0, 0.69f};
    Image* popup = image("popup", {{600, 300}, {1300, 800}});
    popup->color = {0.1f, 0.1f, 0.2f, 1};
    const gl::FrameContent shown = build();
    ASSERT_GT(shown.coveredVertices, 0u);
    EXPECT_EQ(shown.ui.size() - shown.coveredVertices, 6u) << "the popup alone lies over the dim";

    popup->color = {0.3f, 0.1f, 0.2f, 1};
    EXPECT_TRUE(build().sameCoveredScreen(shown, false)) << "the popup changed, not what it covers";
    popup->color = {0.1f, 0.1f, 0.2f, 1};

    panel->color.a = 0.97f;
    EXPECT_FALSE(build().sameCoveredScreen(shown, false)) << "a fade under the dim";
    EXPECT_TRUE(build().sameCoveredScreen(shown, true)) << "which may wait for its next step";
    panel->color = {1, 1, 1, 1};
    train->gameObject().transform().setPosition({5, 0, 0});
    EXPECT_FALSE(build().sameCoveredScreen(shown, true)) << "the scene moved under the dim";

    dim->color.a = 1;
    EXPECT_EQ(build().coveredVertices, 0u) << "an opaque screen is no dim";
    dim->color.a = 0.69f;
    dim->gameObject().GetComponent<RectTransform>()->setOffsetMax({1920, 500});
    EXPECT_EQ(build().coveredVertices, 0u) << "a dark band over a third of the window is no dim";
}

}  // namespace
TEST_F(FrameBuilderTest, AMenuThatStandsStillButForItsLastWidgetsIsCoveredUpToThem) {
    // Four more widgets after the panel and the button; the camera's scene stands still.
    std::vector<Image*> rows;
    for (int k = 0; k < 4; ++k) rows.push_back(image("row" + std::to_string(k), {{0, 300.0f + 100 * k}, {400, 380.0f + 100 * k}}));
    build();
    world.step();
    const gl::FrameContent shown = build();
    const size_t all = shown.ui.size();
    EXPECT_EQ(gl::stillVertices(build(), shown), all) << "nothing moved: all of it";
    rows.back()->color = {0.2f, 0.4f, 0.6f, 1};
    EXPECT_EQ(gl::stillVertices(build(), shown), all - 6) << "the last row changed: everything before it";
    rows.back()->color = {1, 1, 1, 1};
    panel->color = {0.2f, 0.4f, 0.6f, 1};
    EXPECT_EQ(gl::stillVertices(build(), shown), 0u) << "the first widget changed: too much lies over it";
    panel->color = {1, 1, 1, 1};
    train->gameObject().transform().setPosition({5, 0, 0});
    EXPECT_EQ(gl::stillVertices(build(), shown), 0u) << "the scene moved";
}

TEST_F(FrameBuilderTest, AWidgetCreepingLessThanHalfAPixelWaitsAndOneThatMovesFartherDoesNot) {
    build();
    world.step();
    const gl::FrameContent shown = build();
    auto* rect = panel->gameObject().GetComponent<RectTransform>();
    const struct {
        const char* what;
        Vec2 offset;  // canvas units: half a pixel each at this size
        bool waits;
    } cases[] = {
        {"a fifth of a pixel", {0.4f, 0}, true},
        {"a pixel and a half", {3, 0}, false},
        {"a fifth of a pixel down", {0, 0.4f}, true},
    };
    for (const auto& c : cases) {
        rect->setOffsetMin(Vec2(0, 0) + c.offset);
        rect->setOffsetMax(Vec2(400, 200) + c.offset);
        EXPECT_EQ(gl::onlyCreeping(build(), shown), c.waits) << c.what;
    }
    rect->setOffsetMin({0, 0});
    rect->setOffsetMax({400, 200});
    EXPECT_FALSE(gl::onlyCreeping(build(), shown)) << "nothing changed: nothing waits";
    panel->color = {0.2f, 0.4f, 0.6f, 1};
    EXPECT_FALSE(gl::onlyCreeping(build(), shown)) << "a new colour is seen at once";
}

}  // namespace tsim::test
