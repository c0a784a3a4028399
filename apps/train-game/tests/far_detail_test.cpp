#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/backends/gl/FarDetail.h"

namespace tsim::gl {
namespace {

// Parts as the levels build them, and the farthest band of distance each is drawn in: what is
// under a pixel on the finest screen where a band begins is left out there.
TEST(FarDetailTest, ThinPartsAreLeftOutWhereTheyAreUnderAPixel) {
    struct Case {
        const char* part;
        MeshKind kind;
        Vec3 size;
        Vec3 scale;
        int farthest;
    };
    const Case cases[] = {
        {"rail", MeshKind::Box, {0.12f, 0.16f, 12.02f}, {1, 1, 1}, 0},
        {"wire", MeshKind::Box, {0.05f, 0.05f, 50}, {1, 1, 1}, 0},
        {"sleeper (a plane)", MeshKind::Plane, {2.6f, 0, 0.3f}, {1, 1, 1}, 1},
        {"mast", MeshKind::Box, {0.28f, 6.8f, 0.28f}, {1, 1, 1}, 1},
        {"passenger's head", MeshKind::Sphere, {0.27f, 0.3f, 0.27f}, {1, 1, 1}, 1},
        {"tree trunk", MeshKind::Cylinder, {0.5f, 3.2f, 0.5f}, {1, 1, 1}, 2},
        {"a long thin cylinder's unused depth does not count", MeshKind::Cylinder, {0.05f, 40, 9}, {1, 1, 1}, 0},
        {"ballast", MeshKind::Box, {3.6f, 0.3f, 12.05f}, {1, 1, 1}, 2},
        {"hill", MeshKind::Cone, {300, 100, 300}, {1, 1, 1}, 2},
        {"sign board (a quad)", MeshKind::Quad, {2, 1, 5}, {1, 1, 1}, 2},
        {"a unit box scaled into a rail", MeshKind::Box, {1, 1, 1}, {0.12f, 0.16f, 12}, 0},
        {"a rail scaled up into a beam", MeshKind::Box, {0.12f, 0.16f, 12}, {10, 10, 1}, 2},
        {"a station's name, 1.4 m tall letters", MeshKind::Lettering, {0, 1.4f, 0.1f}, {1, 1, 1}, 0},
        {"letters 4 m tall", MeshKind::Lettering, {0, 4, 0.1f}, {1, 1, 1}, 2},
        {"ground, however flat", MeshKind::Terrain, {160, 0, 160}, {1, 1, 1}, 2},
        {"a sliver of ground", MeshKind::Terrain, {0.1f, 0, 0.1f}, {1, 1, 1}, 2},
    };
    for (const Case& c : cases) {
        const glm::mat4 world = glm::scale(glm::rotate(glm::translate(glm::mat4(1), {500, 3, -200}), 0.7f, {0, 1, 0}), c.scale);
        EXPECT_EQ(FarDetail::farthestBand(FarDetail::thickness(c.kind, c.size, world)), c.farthest) << c.part;
    }
}

TEST(FarDetailTest, APartIsKeptWhileItIsAPixelWideWhereTheBandBegins) {
    for (int band = 1; band < FarDetail::kBands; ++band) {
        const float pixel = FarDetail::kBandFrom[band - 1] * FarDetail::kFinestPixel;
        EXPECT_GE(FarDetail::farthestBand(pixel), band);
        EXPECT_LT(FarDetail::farthestBand(pixel * 0.99f), band);
    }
    EXPECT_EQ(FarDetail::farthestBand(NAN), FarDetail::kBands - 1) << "a size that is not a number leaves nothing out";
}

TEST(FarDetailTest, TheBandOfADistance) {
    const std::pair<float, int> cases[] = {{0, 0}, {299, 0}, {300, 1}, {599, 1}, {600, 2}, {1e6f, 2}};
    for (const auto& [metres, band] : cases) EXPECT_EQ(FarDetail::bandAt(metres), band) << metres << " m";
}

}  // namespace
}  // namespace tsim::gl
