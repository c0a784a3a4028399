#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiTestScene.h"
#include "platform/backends/gl/FrameBuilder.h"
#include "platform/backends/gl/SpriteIcons.h"
#include "platform/backends/gl/UiMesh.h"
#include "platform/core/Transform.h"
#include "platform/media/Camera.h"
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

TEST_F(FrameBuilderTest, AButtonHeldDownOrAnotherWindowSizeIsANewPicture) {
    const gl::FrameContent shown = build();
    EXPECT_FALSE(build({&playBtn->gameObject()}).samePicture(shown));
    gl::FrameContent wider;
    builder.build(world.engine, 1280, 540, {}, wider);
    EXPECT_FALSE(wider.samePicture(shown));
}

}  // namespace
}  // namespace tsim::test
