#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/backends/gl/MeshBuilder.h"

namespace tsim::gl {
namespace {

struct MeshCase {
    const char* name;
    MeshKind kind;
    Vec3 size;
    int segments;
    bool closed;
    const char* text = "";
};

class MeshBuilderTest : public ::testing::TestWithParam<MeshCase> {};

// The shading depends on normals that face out of the solid and agree with the winding; the
// batches depend on the mesh filling exactly the renderer's stated bounds (round kinds reach
// them when their segments are a multiple of four).
TEST_P(MeshBuilderTest, TrianglesFaceOutwardAndFillTheBounds) {
    const MeshCase& c = GetParam();
    MeshRenderer renderer;
    renderer.mesh = c.kind;
    renderer.size = c.size;
    renderer.segments = c.segments;
    renderer.text = c.text;
    const auto triangles = MeshBuilder::build(renderer);
    ASSERT_FALSE(triangles.empty());
    Vec3 lo(1e9f), hi(-1e9f);
    for (const LocalTriangle& t : triangles) {
        const Vec3 winding = glm::normalize(glm::cross(t.b - t.a, t.c - t.a));
        EXPECT_GT(glm::dot(winding, t.normal), 0.99f) << c.name;
        const Vec3 centroid = (t.a + t.b + t.c) / 3.0f;
        if (c.closed) {
            EXPECT_GT(glm::dot(t.normal, centroid), 0.0f) << c.name << ": a face points into the solid";
        }
        for (const Vec3& p : {t.a, t.b, t.c}) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    const MeshBounds bounds = renderer.localBounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(lo[axis], bounds.min[axis], 1e-4f) << c.name << " axis " << axis;
        EXPECT_NEAR(hi[axis], bounds.max[axis], 1e-4f) << c.name << " axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MeshBuilderTest,
                         ::testing::Values(MeshCase{"box", MeshKind::Box, {2, 3, 4}, 16, true},
                                           MeshCase{"cylinder", MeshKind::Cylinder, {2, 5, 9}, 4, true},
                                           MeshCase{"cone", MeshKind::Cone, {3, 2, 1}, 4, true},
                                           MeshCase{"sphere", MeshKind::Sphere, {2, 0, 0}, 8, true},
                                           MeshCase{"plane", MeshKind::Plane, {10, 0, 6}, 16, false},
                                           MeshCase{"quad", MeshKind::Quad, {2, 1, 0}, 16, false},
                                           MeshCase{"terrain", MeshKind::Terrain, {8, 0, 6}, 4, false},
                                           MeshCase{"lettering", MeshKind::Lettering, {0, 1.4f, 0.1f}, 4, false, "HH"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshBuilderTest, PlaneFacesUpAndQuadFacesBack) {
    for (const LocalTriangle& t : MeshBuilder::build(MeshKind::Plane, {4, 0, 4}, 16)) EXPECT_EQ(t.normal, Vec3(0, 1, 0));
    for (const LocalTriangle& t : MeshBuilder::build(MeshKind::Quad, {4, 4, 0}, 16)) EXPECT_EQ(t.normal, Vec3(0, 0, -1));
}

TEST(MeshBuilderTest, ALargePlaneIsBuiltInCellsThatCoverItOnce) {
    // Sizes are given in cells, so the counts hold if the cell size changes: 2.5 cells round up to
    // 3, at two triangles each 6, and 3 by 2 cells give 12.
    const float side = MeshBuilder::kPlaneCell;
    const struct {
        Vec3 size;
        size_t triangles;
    } cases[] = {{{side, 0, side}, 2}, {{side * 2.5f, 0, side}, 6}, {{side * 3, 0, side * 2}, 12}};
    for (const auto& c : cases) {
        const auto triangles = MeshBuilder::build(MeshKind::Plane, c.size, 8);
        EXPECT_EQ(triangles.size(), c.triangles) << c.size.x << " x " << c.size.z;
        float area = 0;
        for (const LocalTriangle& t : triangles) {
            // Half the length of the cross product is the triangle's area; the sum must come to
            // the plane's own area.
            area += glm::length(glm::cross(t.b - t.a, t.c - t.a)) * 0.5f;
            for (const Vec3& p : {t.a, t.b, t.c}) EXPECT_LE(std::abs(p.x), c.size.x * 0.5f + 1e-3f);
        }
        EXPECT_NEAR(area, c.size.x * c.size.z, c.size.x * c.size.z * 1e-4f) << "no gaps and no overlaps";
    }
}

// A tile of ground stands on its corner heights; heights that do not fit its corners (or are
// not numbers) leave it flat rather than reading past them.
TEST(MeshBuilderTest, ATerrainStandsOnItsCornersOrLiesFlatWhenTheyDoNotFit) {
    struct Case {
        const char* what;
        std::vector<float> heights;
        float lowest, highest;
    };
    const std::vector<float> slope{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};  // 3 cells a side: rising along +x
    std::vector<float> broken = slope;
    broken[5] = NAN;
    const Case cases[] = {
        {"corners that fit", slope, 0, 3},
        {"too few corners", {0, 1, 2, 3, 0, 1, 2, 3, 0}, 0, 0},
        {"too many corners", std::vector<float>(25, 5.0f), 0, 0},
        {"a corner that is not a number", broken, 0, 0},
    };
    for (const Case& c : cases) {
        MeshRenderer tile;
        tile.mesh = MeshKind::Terrain;
        tile.size = {10, 1, 10};
        tile.segments = 3;
        tile.heights = c.heights;
        const auto triangles = MeshBuilder::build(tile);
        ASSERT_EQ(triangles.size(), 18u) << c.what;
        float lo = 1e9f, hi = -1e9f;
        for (const LocalTriangle& t : triangles)
            for (const Vec3& p : {t.a, t.b, t.c}) {
                lo = std::min(lo, p.y), hi = std::max(hi, p.y);
                EXPECT_GT(t.normal.y, 0.0f) << c.what << ": ground faces up";
            }
        EXPECT_FLOAT_EQ(lo, c.lowest) << c.what;
        EXPECT_FLOAT_EQ(hi, c.highest) << c.what;
        EXPECT_FLOAT_EQ(tile.localBounds().min.y, c.lowest) << c.what;
        EXPECT_FLOAT_EQ(tile.localBounds().max.y, c.highest) << c.what;
    }
    MeshRenderer raised, other;
    raised.mesh = other.mesh = MeshKind::Terrain;
    raised.segments = other.segments = 3;
    raised.heights = slope;
    other.heights.assign(slope.rbegin(), slope.rend());
    EXPECT_NE(raised.heightsKey(), other.heightsKey()) << "two lands must not share one mesh";
    EXPECT_NE(raised.heightsKey(), 0u);
}

// A tile's corner tints colour the ground at its corners (times the material's colour), so the
// colours blend across each cell; tints that do not fit the corners leave the material's colour,
// and two tiles of one shape but other colours never share one mesh.
TEST(MeshBuilderTest, ATerrainsCornerTintsColourItsVerticesOrLeaveTheMaterialsColour) {
    // 3 cells a side, 4 × 4 corners, each its own tint.
    auto tintOf = [](int i, int k) { return Vec3(0.2f * static_cast<float>(i), 0.3f * static_cast<float>(k), 1.0f); };
    std::vector<float> tints;
    for (int k = 0; k <= 3; ++k)
        for (int i = 0; i <= 3; ++i)
            for (int c = 0; c < 3; ++c) tints.push_back(tintOf(i, k)[c]);
    struct Case {
        const char* what;
        std::vector<float> tints;
        bool tinted;
    };
    std::vector<float> broken = tints;
    broken[4] = NAN;
    const Case cases[] = {{"tints that fit", tints, true},
                          {"too few tints", std::vector<float>(tints.begin(), tints.end() - 3), false},
                          {"a tint that is not a number", broken, false}};
    const Color material{0.5f, 1, 1, 1};
    for (const Case& c : cases) {
        MeshRenderer tile;
        tile.mesh = MeshKind::Terrain;
        tile.size = {30, 1, 30};
        tile.segments = 3;
        tile.tints = c.tints;
        std::vector<SceneVertex> out;
        ASSERT_TRUE(MeshBuilder::bake(MeshBuilder::build(tile), glm::mat4(1), material, out));
        ASSERT_EQ(out.size(), 54u) << c.what;
        for (const SceneVertex& v : out) {
            const int i = static_cast<int>(std::lround((v.x + 15) / 10)), k = static_cast<int>(std::lround((v.z + 15) / 10));
            const Vec3 t = c.tinted ? tintOf(i, k) : Vec3(1);
            EXPECT_EQ(v.r, std::lround(127.5f * t.x)) << c.what << " at corner " << i << ", " << k;
            EXPECT_EQ(v.g, std::lround(255 * t.y)) << c.what << " at corner " << i << ", " << k;
            EXPECT_EQ(v.b, 255) << c.what;
        }
    }
    MeshRenderer red, blue;
    red.mesh = blue.mesh = MeshKind::Terrain;
    red.segments = blue.segments = 3;
    red.tints.assign(48, 0.2f);
    blue.tints.assign(48, 0.8f);
    EXPECT_NE(red.shapeKey(), blue.shapeKey()) << "two colourings must not share one mesh";
}

TEST(MeshBuilderTest, FlatSizesGiveNoTriangles) {
    // With no width along x, the four faces that span x have no area and drop out; the two faces
    // across x keep two triangles each.
    EXPECT_TRUE(MeshBuilder::build(MeshKind::Box, {0, 1, 1}, 8).size() == 4) << "only the two faces across the flat axis remain";
    EXPECT_TRUE(MeshBuilder::build(MeshKind::Sphere, {0, 0, 0}, 8).empty());
    EXPECT_TRUE(MeshBuilder::build(MeshKind::Plane, {0, 0, 3}, 8).empty());
}

TEST(MeshBuilderTest, BakedNormalsStayOutwardUnderMirrorAndStretch) {
    const auto triangles = MeshBuilder::build(MeshKind::Sphere, {2, 2, 2}, 10);
    // The scale applies first and the move second, so the sphere's centre lands on (5, 0, -3). The
    // negative x turns the winding over, and the uneven scale tilts normals unless they are
    // transformed apart from the positions.
    const glm::mat4 world = glm::scale(glm::translate(glm::mat4(1), Vec3(5, 0, -3)), Vec3(-1, 3, 0.5f));
    std::vector<SceneVertex> out;
    ASSERT_TRUE(MeshBuilder::bake(triangles, world, {1, 0.5f, 0, 1}, out));
    ASSERT_EQ(out.size(), triangles.size() * 3);
    const Vec3 centre(5, 0, -3);
    // Vertices come in threes, one triangle after another, so the centroid is taken over each
    // group.
    for (size_t i = 0; i < out.size(); i += 3) {
        const Vec3 centroid = (Vec3(out[i].x, out[i].y, out[i].z) + Vec3(out[i + 1].x, out[i + 1].y, out[i + 1].z) +
                               Vec3(out[i + 2].x, out[i + 2].y, out[i + 2].z)) / 3.0f;
        const Vec3 n(out[i].nx, out[i].ny, out[i].nz);
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
        EXPECT_GT(glm::dot(n, centroid - centre), 0.0f);
    }
    EXPECT_EQ(out[0].r, 255);
    // 0.5 * 255 is 127.5, which must round up rather than be cut to 127.
    EXPECT_EQ(out[0].g, 128);
    EXPECT_EQ(out[0].b, 0);
}

TEST(MeshBuilderTest, AFlatteningMatrixBakesNothing) {
    std::vector<SceneVertex> out;
    // A y scale of 0 leaves the matrix without an inverse; bake reports this by returning false
    // and adds no vertices.
    EXPECT_FALSE(MeshBuilder::bake(MeshBuilder::build(MeshKind::Box, {1, 1, 1}, 8), glm::scale(glm::mat4(1), Vec3(1, 0, 1)),
                                   {1, 1, 1, 1}, out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace tsim::gl
