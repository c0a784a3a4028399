#include <gtest/gtest.h>

#include "platform/backends/gl/SceneBatcher.h"
#include "platform/core/Transform.h"
#include "platform/media/Material.h"
#include "platform/media/Materials.h"
#include "support/TestWorld.h"

namespace tsim::gl {
namespace {

class SceneBatcherTest : public ::testing::Test {
protected:
    SceneBatcherTest() {
        Materials::add(Material("batch_red", {1, 0, 0, 1}));
        Materials::add(Material("batch_glass", {0.5f, 0.5f, 1, 0.4f}));
    }
    MeshRenderer* box(const std::string& name, const char* material, const Vec3& at = {0, 0, 0}) {
        auto* r = world.add<MeshRenderer>(name);
        r->setMaterials({material});
        r->gameObject().transform().setPosition(at);
        return r;
    }
    void frame() { batcher.update(world.engine); }
    static constexpr size_t kBoxVertices = 36;

    test::TestWorld world;
    SceneBatcher batcher;
};

TEST_F(SceneBatcherTest, StillThingsAreBakedOnceAndMovingThingsEveryFrame) {
    box("station", "batch_red");
    MeshRenderer* train = box("train", "batch_red");
    frame();
    EXPECT_EQ(batcher.staticBatch().opaque.size(), 2 * kBoxVertices);
    EXPECT_EQ(batcher.staticRebuilds(), 1u);

    for (int i = 1; i <= 5; ++i) {
        train->gameObject().transform().setPosition({0, 0, static_cast<float>(i)});
        frame();
        EXPECT_EQ(batcher.dynamicBatch().opaque.size(), kBoxVertices);
        EXPECT_EQ(batcher.staticBatch().opaque.size(), kBoxVertices);
        EXPECT_FLOAT_EQ(batcher.dynamicBatch().opaque[0].z - std::floor(batcher.dynamicBatch().opaque[0].z), 0.5f)
            << "the moving box is drawn where it is now";
    }
    EXPECT_EQ(batcher.staticRebuilds(), 2u) << "the static batch lost the train once, not every frame";

    // Once it has rested long enough it joins the static batch again.
    for (int i = 0; i < SceneBatcher::kSettleFrames; ++i) frame();
    EXPECT_EQ(batcher.dynamicRenderers(), 0u);
    EXPECT_EQ(batcher.staticBatch().opaque.size(), 2 * kBoxVertices);
    EXPECT_EQ(batcher.staticRebuilds(), 3u);
}

TEST_F(SceneBatcherTest, HiddenRemovedAndRecolouredThingsRebuildTheBatch) {
    MeshRenderer* a = box("a", "batch_red");
    MeshRenderer* b = box("b", "batch_red", {5, 0, 0});
    frame();
    a->gameObject().SetActive(false);
    frame();
    EXPECT_EQ(batcher.staticBatch().opaque.size(), kBoxVertices);
    a->gameObject().SetActive(true);
    b->setEnabled(false);
    frame();
    EXPECT_EQ(batcher.staticBatch().vertexCount() + batcher.dynamicBatch().vertexCount(), kBoxVertices);

    // A renderer's own colour change shows at once.
    a->material(0).setColor({0, 1, 0, 1});
    frame();
    const SceneVertex& v = batcher.dynamicRenderers() ? batcher.dynamicBatch().opaque[0] : batcher.staticBatch().opaque[0];
    EXPECT_EQ(v.g, 255);
    EXPECT_EQ(v.r, 0);
}

TEST_F(SceneBatcherTest, SeeThroughMissingAndInvisibleMaterials) {
    box("window", "batch_glass");
    box("unknown", "no_such_material");
    Materials::add(Material("batch_invisible", {1, 1, 1, 0}));
    box("ghost", "batch_invisible");
    frame();
    EXPECT_EQ(batcher.staticBatch().transparent.size(), kBoxVertices);
    ASSERT_EQ(batcher.staticBatch().opaque.size(), kBoxVertices) << "a fully transparent material draws nothing";
    EXPECT_EQ(batcher.staticBatch().opaque[0].r, 191) << "a missing material draws light grey";
}

TEST_F(SceneBatcherTest, ChildrenFollowTheirParents) {
    SceneObject* train = world.create("train");
    MeshRenderer* wheel = world.add<MeshRenderer>("wheel", train);
    wheel->gameObject().transform().setLocalPosition({0, 0, 2});
    train->transform().setPosition({10, 0, 0});
    frame();
    float minX = 1e9f;
    for (const SceneVertex& v : batcher.staticBatch().opaque) minX = std::min(minX, v.x);
    EXPECT_FLOAT_EQ(minX, 9.5f);
}

}  // namespace
}  // namespace tsim::gl
