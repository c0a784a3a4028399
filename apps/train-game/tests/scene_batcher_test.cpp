#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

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
    // Renderers refer to materials by name, so these are registered before a test bakes its first
    // frame. Red is opaque; glass has an alpha of 0.4, which sends its vertices to the transparent
    // list.
    SceneBatcherTest() {
        Materials::add(Material("batch_red", {1, 0, 0, 1}));
        Materials::add(Material("batch_glass", {0.5f, 0.5f, 1, 0.4f}));
    }
    // No mesh is set here: the tests count on a new renderer drawing a cube one unit wide around
    // its position, so a box at x = 10 starts at 9.5.
    MeshRenderer* box(const std::string& name, const char* material, const Vec3& at = {0, 0, 0}) {
        auto* r = world.add<MeshRenderer>(name);
        r->setMaterials({material});
        r->gameObject().transform().setPosition(at);
        return r;
    }
    // Advances the batcher alone, not the world. A test that destroys an object has to call
    // world.step() itself before the next frame.
    void frame() { batcher.update(world.engine); }
    // Every static chunk's vertices together.
    SceneBatch still() const {
        // A copy, in the order of the chunk map. Its first vertex says something about a given box
        // only when that box is the one thing drawn.
        SceneBatch all;
        for (const auto& [square, c] : batcher.staticChunks()) {
            all.opaque.insert(all.opaque.end(), c.batch.opaque.begin(), c.batch.opaque.end());
            all.transparent.insert(all.transparent.end(), c.batch.transparent.begin(), c.batch.transparent.end());
        }
        return all;
    }
    uint64_t revisionAt(const Vec3& p) const {
        // Rounds down rather than towards zero, so a point just left of the origin falls in square
        // -1 and not in square 0. At x = 2.5 chunk sizes the square is 2.
        const std::pair<int, int> square{static_cast<int>(std::floor(p.x / SceneBatcher::kChunkSize)),
                                         static_cast<int>(std::floor(p.z / SceneBatcher::kChunkSize))};
        auto it = batcher.staticChunks().find(square);
        // Zero stands for "no chunk here", which lets a test tell a chunk that is gone from one
        // that was baked again.
        return it == batcher.staticChunks().end() ? 0 : it->second.revision;
    }
    // Six faces of two triangles with three vertices each: the batches repeat shared corners
    // instead of indexing them.
    static constexpr size_t kBoxVertices = 36;

    // Declared before the batcher so that it is destroyed after it: the batcher never outlives the
    // objects it was shown.
    test::TestWorld world;
    SceneBatcher batcher;
};

TEST_F(SceneBatcherTest, StillThingsAreBakedOnceAndMovingThingsEveryFrame) {
    box("station", "batch_red");
    MeshRenderer* train = box("train", "batch_red");
    frame();
    // A renderer seen for the first time counts as still, so both boxes are baked at once and the
    // dynamic batch is not needed yet.
    EXPECT_EQ(still().opaque.size(), 2 * kBoxVertices);
    EXPECT_EQ(batcher.staticRebuilds(), 1u);

    for (int i = 1; i <= 5; ++i) {
        train->gameObject().transform().setPosition({0, 0, static_cast<float>(i)});
        frame();
        EXPECT_EQ(batcher.dynamicBatch().opaque.size(), kBoxVertices);
        EXPECT_EQ(still().opaque.size(), kBoxVertices);
        EXPECT_FLOAT_EQ(batcher.dynamicBatch().opaque[0].z - std::floor(batcher.dynamicBatch().opaque[0].z), 0.5f)
            << "the moving box is drawn where it is now";
    }
    EXPECT_EQ(batcher.staticRebuilds(), 2u) << "the static batch lost the train once, not every frame";

    // Once it has rested long enough it joins the static batch again.
    for (int i = 0; i < SceneBatcher::kSettleFrames; ++i) frame();
    // The train has now stood still for kSettleFrames frames in a row, which ends its time in the
    // dynamic batch.
    EXPECT_EQ(batcher.dynamicRenderers(), 0u);
    EXPECT_EQ(still().opaque.size(), 2 * kBoxVertices);
    // The three rebuilds are the first bake, the train leaving and the train coming back.
    EXPECT_EQ(batcher.staticRebuilds(), 3u);
}

// Meshes of one kind and size share their triangles; tiles of ground of one size do not, or
// every tile would take the shape of the first.
TEST_F(SceneBatcherTest, TilesOfGroundOfOneSizeKeepTheirOwnHills) {
    for (float high : {3.0f, 9.0f}) {
        MeshRenderer* tile = box("ground" + std::to_string(static_cast<int>(high)), "batch_red", {high * 100, 0, 0});
        tile->mesh = MeshKind::Terrain;
        tile->size = {40, 1, 40};
        tile->segments = 3;
        tile->heights.assign(16, 0.0f);
        tile->heights[5] = high;
    }
    frame();
    float tallest[2] = {0, 0};
    for (const SceneVertex& v : still().opaque) {
        const int which = v.x > 600 ? 1 : 0;
        tallest[which] = std::max(tallest[which], v.y);
    }
    EXPECT_FLOAT_EQ(tallest[0], 3.0f);
    EXPECT_FLOAT_EQ(tallest[1], 9.0f);
}

TEST_F(SceneBatcherTest, HiddenRemovedAndRecolouredThingsRebuildTheBatch) {
    MeshRenderer* a = box("a", "batch_red");
    MeshRenderer* b = box("b", "batch_red", {5, 0, 0});
    frame();
    a->gameObject().SetActive(false);
    frame();
    EXPECT_EQ(still().opaque.size(), kBoxVertices);
    // Both switches fall between two frames, so a single update has to bring one box back and take
    // the other away.
    a->gameObject().SetActive(true);
    b->setEnabled(false);
    frame();
    // The sum accepts the returning box in either batch: what matters is that exactly one box is
    // drawn.
    EXPECT_EQ(still().vertexCount() + batcher.dynamicBatch().vertexCount(), kBoxVertices);

    // A renderer's own colour change shows at once.
    a->material(0).setColor({0, 1, 0, 1});
    frame();
    // The recoloured box may have moved to the dynamic batch. As b is still disabled, the first
    // vertex belongs to a in either case.
    const SceneVertex& v = batcher.dynamicRenderers() ? batcher.dynamicBatch().opaque[0] : still().opaque[0];
    // Vertex colours are stored as bytes, so a channel of 1 becomes 255.
    EXPECT_EQ(v.g, 255);
    EXPECT_EQ(v.r, 0);
}

TEST_F(SceneBatcherTest, SeeThroughMissingAndInvisibleMaterials) {
    box("window", "batch_glass");
    // This name is never registered. The box must still be drawn, as an opaque one, so that a
    // missing material is visible instead of leaving a hole.
    box("unknown", "no_such_material");
    Materials::add(Material("batch_invisible", {1, 1, 1, 0}));
    box("ghost", "batch_invisible");
    frame();
    EXPECT_EQ(still().transparent.size(), kBoxVertices);
    // Of three boxes one is transparent and one is opaque; the ghost adds to neither list. The
    // assertion stops the test before the next line reads the first vertex of an empty list.
    ASSERT_EQ(still().opaque.size(), kBoxVertices) << "a fully transparent material draws nothing";
    EXPECT_EQ(still().opaque[0].r, 191) << "a missing material draws light grey";
}

// A solid surface is never blended, so its alpha says which grain its material's texture
// asks for, and a grained one joins the others like it; a see-through surface keeps its alpha
// whatever its texture.
TEST_F(SceneBatcherTest, SolidSurfacesCarryTheirMaterialsGrainAndSeeThroughOnesTheirAlpha) {
    struct Case {
        const char* material;
        Color color;
        const char* texture;
        bool seeThrough;
        uint8_t alpha;
    };
    const Case cases[] = {{"grain_plain", {1, 1, 1, 1}, "", false, kNoGrain},
                          {"grain_ground", {1, 1, 1, 1}, "ground", false, kGroundGrain},
                          {"grain_gravel", {1, 1, 1, 1}, "gravel", false, kGravelGrain},
                          {"grain_unknown", {1, 1, 1, 1}, "marble", false, kNoGrain},
                          {"grain_glass", {1, 1, 1, 0.4f}, "ground", true, 102}};
    for (const Case& c : cases) {
        Material m(c.material, c.color);
        m.setTexture(c.texture);
        Materials::add(m);
        box(c.material, c.material, {static_cast<float>(&c - cases) * 1000, 0, 0});
    }
    frame();
    for (const Case& c : cases) {
        const Vec3 at{static_cast<float>(&c - cases) * 1000, 0, 0};
        const auto& chunk = batcher.staticChunks().at({static_cast<int>(std::floor(at.x / SceneBatcher::kChunkSize)), 0});
        // The grained ones apart, for the program that draws the grain.
        const auto& vertices = c.seeThrough ? chunk.batch.transparent : c.alpha == kNoGrain ? chunk.batch.opaque : chunk.batch.grained;
        ASSERT_EQ(vertices.size(), kBoxVertices) << c.material;
        EXPECT_EQ(vertices[0].a, c.alpha) << c.material;
    }
}

TEST_F(SceneBatcherTest, ChildrenFollowTheirParents) {
    SceneObject* train = world.create("train");
    // Gets no material of its own through box(), yet its vertices are expected among the opaque
    // ones.
    MeshRenderer* wheel = world.add<MeshRenderer>("wheel", train);
    wheel->gameObject().transform().setLocalPosition({0, 0, 2});
    // The parent moves after the child was placed and before the first frame, so the bake must use
    // the world position and not the local one.
    train->transform().setPosition({10, 0, 0});
    frame();
    float minX = 1e9f;
    for (const SceneVertex& v : still().opaque) minX = std::min(minX, v.x);
    // The parent's 10 less half the box's width. The wheel's own offset lies along z and leaves x
    // alone.
    EXPECT_FLOAT_EQ(minX, 9.5f);
}

TEST_F(SceneBatcherTest, StillThingsAreChunkedByTheSquareTheyStandOn) {
    // The middle of square 3, half a chunk away from the borders in x.
    const float far = SceneBatcher::kChunkSize * 3.5f;
    box("near1", "batch_red", {1, 0, 1});
    box("near2", "batch_red", {3, 0, 2});
    // At z = 0 this box reaches from -0.5 to 0.5 and so crosses a chunk border. It is still filed
    // whole under the square of its position, which is why two chunks are expected and not three.
    box("far", "batch_red", {far, 0, 0});
    box("farGlass", "batch_glass", {far, 0, 1});
    frame();
    const auto& chunks = batcher.staticChunks();
    ASSERT_EQ(chunks.size(), 2u);
    // The bounds have to come from the vertices and not from the square: the far box has vertices
    // at z = -0.5, outside square {3, 0}.
    for (const auto& [square, c] : chunks)
        for (const auto* vertices : {&c.batch.opaque, &c.batch.transparent})
            for (const SceneVertex& v : *vertices)
                EXPECT_TRUE(v.x >= c.min.x && v.x <= c.max.x && v.z >= c.min.z && v.z <= c.max.z) << "its bounds hold every vertex";
    // Keys are the x and z squares. A missing key makes at() throw, which fails the test.
    const StaticChunk& farChunk = chunks.at({3, 0});
    EXPECT_EQ(farChunk.batch.opaque.size(), kBoxVertices);
    EXPECT_EQ(farChunk.batch.transparent.size(), kBoxVertices) << "see-through things join the chunk they stand in";
    EXPECT_EQ(chunks.at({0, 0}).batch.opaque.size(), 2 * kBoxVertices);
}

// A far band draws the start of its chunk's vertices: the land and everything thick enough
// first, so the ground of a far chunk is the near one's, vertex for vertex, and no gap opens
// between chunks drawn at different bands.
TEST_F(SceneBatcherTest, FarBandsDrawTheSameGroundAndLeaveOutOnlyThinParts) {
    MeshRenderer* rail = box("rail", "batch_red", {10, 0.5f, 10});
    rail->size = {0.12f, 0.16f, 12};
    MeshRenderer* sleeper = box("sleeper", "batch_glass", {12, 0.4f, 10});
    sleeper->mesh = MeshKind::Plane;
    sleeper->size = {2.6f, 0, 0.3f};
    MeshRenderer* head = box("head", "batch_red", {30, 1.6f, 10});
    head->mesh = MeshKind::Sphere;
    head->size = {0.27f, 0.27f, 0.27f};
    head->segments = 8;
    MeshRenderer* ground = box("ground", "batch_red", {60, 0, 60});
    ground->mesh = MeshKind::Terrain;
    ground->size = {160, 1, 160};
    ground->segments = 3;
    ground->heights.assign(16, 1.0f);
    ground->heights[5] = 4.0f;
    box("house", "batch_red", {40, 1, 40});
    frame();
    ASSERT_EQ(batcher.staticChunks().size(), 1u);
    const StaticChunk all = batcher.staticChunks().begin()->second;

    // The ground and the house alone, as the nearest band draws them.
    for (MeshRenderer* r : {rail, sleeper, head}) r->gameObject().SetActive(false);
    frame();
    const std::vector<SceneVertex> land = batcher.staticChunks().begin()->second.batch.opaque;
    ASSERT_EQ(land.size(), 9 * 2 * 3 + kBoxVertices);

    // The farthest band draws exactly those vertices, the first of the chunk's.
    ASSERT_EQ(all.opaqueIn[2], land.size());
    EXPECT_EQ(std::memcmp(all.batch.opaque.data(), land.data(), land.size() * sizeof(SceneVertex)), 0);
    EXPECT_EQ(all.transparentIn[2], 0u) << "the see-through sleeper is left out far off";
    // The middle band adds the head and the sleeper; only the nearest draws the rail.
    EXPECT_GT(all.opaqueIn[1], all.opaqueIn[2]);
    EXPECT_EQ(all.transparentIn[1], all.batch.transparent.size());
    EXPECT_EQ(all.opaqueIn[0], all.batch.opaque.size());
    EXPECT_EQ(all.opaqueIn[0] - all.opaqueIn[1], kBoxVertices);
    // The chunk's band is decided by its thin parts alone, not by the ground's wide bounds.
    EXPECT_FLOAT_EQ(all.detailMin.x, 10 - 0.06f);
    EXPECT_NEAR(all.detailMax.x, 30 + 0.135f, 1e-4f);
    EXPECT_FLOAT_EQ(all.min.x, -20.0f);
}

TEST_F(SceneBatcherTest, AChangeBakesOnlyItsOwnChunkAgain) {
    // Squares 0 and 2 in x, so the two places never share a chunk.
    const Vec3 here{1, 0, 1}, there{SceneBatcher::kChunkSize * 2.5f, 0, 0};
    MeshRenderer* lamp = box("lamp", "batch_red", here);
    // Stays behind when the lamp leaves, so that this chunk has something left to bake and does
    // not simply vanish.
    box("post", "batch_red", here);
    MeshRenderer* shed = box("shed", "batch_red", there);
    frame();
    const uint64_t hereBaked = revisionAt(here), thereBaked = revisionAt(there);
    // Rules out the value for "no chunk" before the revisions are compared.
    ASSERT_NE(hereBaked, 0u);

    lamp->material(0).setColor({0, 1, 0, 1});  // recoloured: leaves its chunk for the moving batch
    frame();
    EXPECT_NE(revisionAt(here), hereBaked);
    EXPECT_EQ(revisionAt(there), thereBaked) << "the chunk far away keeps its vertices";

    // The shed stands alone in its chunk, so hiding it empties the chunk.
    shed->gameObject().SetActive(false);
    frame();
    EXPECT_EQ(revisionAt(there), 0u) << "a chunk left empty goes";
    // The frame before changed the static chunks, so one more is needed to see the flag fall. The
    // lamp must still be settling here: with a very short kSettleFrames it would rejoin its chunk
    // and count as a change.
    frame();
    EXPECT_FALSE(batcher.staticChanged()) << "frames in which nothing changes bake nothing";
}

TEST_F(SceneBatcherTest, AMovedParentMovesItsStillChildren) {
    SceneObject* crossing = world.create("crossing");
    MeshRenderer* barrier = world.add<MeshRenderer>("barrier", crossing);
    barrier->setMaterials({"batch_red"});
    // Bakes the barrier at the origin first, so that the move has to take it out of a chunk.
    frame();
    crossing->transform().setPosition({40, 0, 0});  // only the parent's transform changes
    frame();
    // The child counts as moving although its own local position never changed.
    ASSERT_EQ(batcher.dynamicBatch().opaque.size(), kBoxVertices);
    float minX = 1e9f;
    for (const SceneVertex& v : batcher.dynamicBatch().opaque) minX = std::min(minX, v.x);
    EXPECT_FLOAT_EQ(minX, 39.5f);
}

TEST_F(SceneBatcherTest, RenderersThatComeAndGoInOneFrameAreBothSeen) {
    MeshRenderer* old = box("old", "batch_red");
    frame();
    Destroy(&old->gameObject());
    // No batcher update runs between the removal and the addition, so the batcher meets both in
    // one frame and cannot rely on the number of renderers to notice.
    world.step();
    box("new", "batch_red", {7, 0, 0});  // as many renderers as before, but not the same
    frame();
    // The new one may take the old one's memory: it is then seen as the old one moved.
    SceneBatch drawn = still();
    drawn.opaque.insert(drawn.opaque.end(), batcher.dynamicBatch().opaque.begin(), batcher.dynamicBatch().opaque.end());
    ASSERT_EQ(drawn.opaque.size(), kBoxVertices);
    // The new box spans 6.5 to 7.5 in x and the old one ended at 0.5, so a single leftover vertex
    // would fail here.
    for (const SceneVertex& v : drawn.opaque) EXPECT_GT(v.x, 6.0f) << "only the new box, where it stands";
}

TEST_F(SceneBatcherTest, AFrameLooksOnlyAtWhatTheNoticesNameAndTheMovingThings) {
    constexpr int kStill = 640;
    // A grid of 40 columns and 16 rows, ten units apart. The row uses whole-number division: tree
    // 45 stands in column 5 of row 1, at x = 50 and z = 10.
    for (int i = 0; i < kStill; ++i) box("tree" + std::to_string(i), "batch_red", {static_cast<float>(i % 40) * 10, 0, static_cast<float>(i / 40) * 10});
    MeshRenderer* train = box("train", "batch_red");
    frame();
    EXPECT_EQ(batcher.lookedAt(), kStill + 1u) << "the first frame looks at everything";
    // The batcher also goes through all renderers bit by bit, a slice per frame. The added 1 makes
    // up for the division rounding down: with 100 slices, say, 641 / 100 + 1 gives 7.
    const size_t slice = (kStill + 1) / SceneBatcher::kFullCheckSlices + 1;
    frame();
    EXPECT_LE(batcher.lookedAt(), slice) << "a frame in which nothing changed looks at a slice";
    for (int i = 1; i <= 3; ++i) {
        train->gameObject().transform().setPosition({0, 0, static_cast<float>(i)});
        frame();
        // One more than a quiet frame, since the train may lie outside the slice that is due.
        EXPECT_LE(batcher.lookedAt(), slice + 1) << "the train and a slice";
        EXPECT_EQ(batcher.dynamicBatch().opaque.size(), kBoxVertices);
    }
    // The train did not move before this frame but has not rested for kSettleFrames yet, so it
    // must stay in the dynamic batch and not fall between the two.
    frame();
    EXPECT_EQ(batcher.dynamicBatch().opaque.size(), kBoxVertices) << "a moving thing that stops is still drawn while it settles";
}

TEST_F(SceneBatcherTest, EveryKindOfChangeShowsOnTheNextFrame) {
    Materials::add(Material("batch_green", {0, 1, 0, 1}));
    SceneObject* crossing = world.create("crossing");
    MeshRenderer* barrier = world.add<MeshRenderer>("barrier", crossing);
    barrier->setMaterials({"batch_red"});
    // Drawn vertices of the barrier, still or moving.
    auto drawn = [&] {
        // Either batch will do, as a change may move the barrier from one to the other.
        SceneBatch all = still();
        all.opaque.insert(all.opaque.end(), batcher.dynamicBatch().opaque.begin(), batcher.dynamicBatch().opaque.end());
        return all.opaque;
    };
    // The cases run in order on one barrier, each starting from what the one before left. The
    // switch-on cases need the switch-off before them, and recolouring batch_green shows only
    // because the barrier was given it just before. Keep the order when adding a case.
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<bool(const std::vector<SceneVertex>&)> seen;
    } cases[] = {
        {"its parent moved", [&] { crossing->transform().setPosition({40, 0, 0}); },
         [](const std::vector<SceneVertex>& v) { return !v.empty() && v[0].x > 30; }},
        {"its parent switched off", [&] { crossing->SetActive(false); }, [](const std::vector<SceneVertex>& v) { return v.empty(); }},
        {"its parent switched on", [&] { crossing->SetActive(true); }, [](const std::vector<SceneVertex>& v) { return !v.empty(); }},
        {"the renderer switched off", [&] { barrier->setEnabled(false); }, [](const std::vector<SceneVertex>& v) { return v.empty(); }},
        {"the renderer switched on", [&] { barrier->setEnabled(true); }, [](const std::vector<SceneVertex>& v) { return !v.empty(); }},
        {"another material", [&] { barrier->setMaterials({"batch_green"}); },
         [](const std::vector<SceneVertex>& v) { return !v.empty() && v[0].g == 255 && v[0].r == 0; }},
        {"the shared material recoloured", [&] { Materials::get("batch_green")->setColor({0, 0, 1, 1}); },
         [](const std::vector<SceneVertex>& v) { return !v.empty() && v[0].b == 255 && v[0].g == 0; }},
        {"its own scale", [&] { barrier->gameObject().transform().setLocalScale({3, 3, 3}); },
         [](const std::vector<SceneVertex>& v) {
             // On an empty list both iterators are the end, so the check for empty has to come
             // before they are read. A scale of 3 about x = 40 spans 38.5 to 41.5, just over the
             // 2.9 asked for.
             auto [lo, hi] = std::minmax_element(v.begin(), v.end(), [](const SceneVertex& a, const SceneVertex& b) { return a.x < b.x; });
             return !v.empty() && hi->x - lo->x > 2.9f;
         }},
    };
    // The first frame looks at everything. The second leaves the batcher in its quiet state, where
    // a change has to be noticed to be seen.
    frame();
    frame();
    for (const auto& c : cases) {
        c.change();
        // Exactly one frame per change: a change picked up later by the slice-wise check would be
        // too late.
        frame();
        EXPECT_TRUE(c.seen(drawn())) << c.what;
    }
}

TEST(FrustumTest, KeepsWhatTheCameraMaySeeAndDropsWhatItCannot) {
    // A camera at the origin looking down +Z (the game's forward), 60 degrees, 1 to 500 m.
    const glm::mat4 view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
    // glm's perspective looks down -Z by default, so the view flips z first: a point at z = 10
    // becomes -10 and lies ahead.
    const Frustum f(glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 1.0f, 500.0f) * view);
    // The view is about 20 units wide to either side at z = 20, far short of the box at 300. The
    // box around the camera has all eight corners outside the view, so testing corners alone would
    // wrongly drop it.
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
