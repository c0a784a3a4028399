// The drawn title: block letters with a rim and a shadow, fitted into the title's box.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/BlockTitle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

TEST(BlockTitle, TheLettersWithRimAndShadowFillTheBoxWithoutLeavingIt) {
    struct Case {
        const char* text;
        float width, height;
    };
    for (const Case c : {Case{"RAIL DRIVER", 1120, 160}, Case{"RAIL DRIVER", 300, 300}, Case{"I", 1000, 100}, Case{"MAP", 50, 400}}) {
        const std::vector<BlockTitle::Placed> faces = BlockTitle::faces(c.text, c.width, c.height);
        ASSERT_FALSE(faces.empty()) << c.text;
        const float cell = BlockTitle::cellFor(c.text, c.width, c.height);
        const float rim = BlockTitle::kRim * cell, depth = BlockTitle::kDepth * cell;
        float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
        for (const BlockTitle::Placed& f : faces) {
            left = std::min(left, f.x0 - rim), right = std::max(right, f.x1 + rim + depth);
            low = std::min(low, f.y0 - rim - depth), high = std::max(high, f.y1 + rim);
        }
        const float slack = 1e-3f * std::max(c.width, c.height);
        EXPECT_GE(left, -c.width / 2 - slack) << c.text << " in " << c.width << "x" << c.height;
        EXPECT_LE(right, c.width / 2 + slack) << c.text;
        EXPECT_GE(low, -c.height / 2 - slack) << c.text;
        EXPECT_LE(high, c.height / 2 + slack) << c.text;
        // Centred, and as large as the box allows one way or the other.
        EXPECT_NEAR(left + right, 0, slack) << c.text;
        EXPECT_NEAR(low + high, 0, slack) << c.text;
        EXPECT_TRUE(std::abs(right - left - c.width) < slack || std::abs(high - low - c.height) < slack) << c.text;
    }
    EXPECT_TRUE(BlockTitle::faces("", 1000, 100).empty());
    EXPECT_TRUE(BlockTitle::faces("RAIL", 0, 100).empty());
}

TEST(BlockTitle, TheFacesAreDrawnOverTheRimAndTheRimOverTheShadow) {
    test::TestWorld world;
    SceneObject* title = world.create("Title");
    auto* rect = title->AddComponent<RectTransform>();
    rect->setOffsetMin({-300, -50});
    rect->setOffsetMax({300, 50});
    title->AddComponent<BlockTitle>()->text = "GO";
    world.step();
    std::string order;
    for (const SceneObject* child : title->children())
        if (order.empty() || order.back() != child->name()[0]) order += child->name()[0];
    EXPECT_EQ(order, "DRF") << "D: shadow, R: rim, F: face, bottom first";
}

}  // namespace
}  // namespace tsim
