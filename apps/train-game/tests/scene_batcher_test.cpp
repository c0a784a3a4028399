#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/backends/gl/Frustum.h"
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

TEST_F(SceneBatcherTest, StillThingsAreChunkedByTheSquareTheyStandOn) {
    const float far = SceneBatcher::kChunkSize * 3.5f;
    box("near1", "batch_red", {1, 0, 1});
    box("near2", "batch_red", {3, 0, 2});
    box("far", "batch_red", {far, 0, 0});
    box("farGlass", "batch_glass", {far, 0, 1});
    frame();
    const auto& chunks = batcher.staticChunks();
    ASSERT_EQ(chunks.size(), 2u);
    size_t opaque = 0, transparent = 0;
    for (const StaticChunk& c : chunks) {
        opaque += c.opaqueCount;
        transparent += c.transparentCount;
        // Its bounds hold every vertex of its stretch.
        for (size_t i = c.firstOpaque; i < c.firstOpaque + c.opaqueCount; ++i) {
            const SceneVertex& v = batcher.staticBatch().opaque[i];
            EXPECT_TRUE(v.x >= c.min.x && v.x <= c.max.x && v.z >= c.min.z && v.z <= c.max.z);
        }
    }
    EXPECT_EQ(opaque, batcher.staticBatch().opaque.size());
    EXPECT_EQ(transparent, batcher.staticBatch().transparent.size());
    const auto farChunk = std::find_if(chunks.begin(), chunks.end(), [&](const StaticChunk& c) { return c.min.x > far - 1; });
    ASSERT_NE(farChunk, chunks.end());
    EXPECT_EQ(farChunk->opaqueCount, kBoxVertices);
    EXPECT_EQ(farChunk->transparentCount, kBoxVertices) << "see-through things join the chunk they stand in";
}

TEST(FrustumTest, KeepsWhatTheCameraMaySeeAndDropsWhatItCannot) {
    // A camera at the origin looking down +Z (the game's forward), 60 degrees, 1 to 500 m.
    const glm::mat4 view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
    const Frustum f(glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 1.0f, 500.0f) * view);
    const struct {
        Vec3 min, max;
        bool seen;
        const char* what;
    } cases[] = {
        {{-1, -1, 10}, {1, 1, 12}, true, "ahead"},
        {{-1, -1, -12}, {1, 1, -10}, false, "behind"},
        {{-1, -1, 600}, {1, 1, 620}, false, "past the far plane"},
        {{300, -1, 10}, {310, 1, 20}, false, "far off to the side"},
        {{-1000, -1, -1000}, {1000, 1, 1000}, true, "all around the camera"},
        {{-1, -1, 490}, {1, 1, 510}, true, "across the far plane"},
    };
    for (const auto& c : cases) EXPECT_EQ(f.mayContain(c.min, c.max), c.seen) << c.what;
}

}  // namespace
}  // namespace tsim::gl
