#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiTestScene.h"
#include "platform/backends/gl/SpriteIcons.h"
#include "platform/backends/gl/UiMesh.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"

namespace tsim::test {
namespace {

using gl::UiVertex;

class UiMeshTest : public UiTest {
protected:
    // The mesh gets a null font, so the toast tests below see the toast's panel and no glyph
    // quads.
    UiMeshTest() : atlas(1024, 1024), icons(atlas), mesh(nullptr, icons) {
        events->setScreenSize({960, 540});  // half the reference: half a pixel per canvas unit
    }
    // Each call fills a new list, so a test can keep one result and compare it with a later one.
    // The objects in pressed stand for those held down.
    std::vector<UiVertex> build(const std::vector<const SceneObject*>& pressed = {}) {
        std::vector<UiVertex> out;
        mesh.build(world.engine, pressed, out);
        return out;
    }
    // Members are initialised in the order they are declared. The icons take the atlas and the
    // mesh takes the icons, so this order must stay.
    gl::AtlasImage atlas;
    gl::SpriteIcons icons;
    gl::UiMesh mesh;
};

TEST_F(UiMeshTest, ImagesLandOnScreenInDrawOrder) {
    Image* panel = image("panel", {{0, 0}, {400, 200}});
    panel->color = {1, 0, 0, 1};
    Image* child = image("child", {{10, 10}, {20, 20}}, &panel->gameObject());
    child->color = {0, 0, 1, 1};
    Image* hidden = image("hidden", {{0, 0}, {50, 50}});
    hidden->gameObject().SetActive(false);
    const auto v = build();
    ASSERT_EQ(v.size(), 12u) << "two quads, the inactive one left out";
    EXPECT_EQ(v[0].r, 255) << "the parent first";
    EXPECT_EQ(v[6].b, 255) << "its child on top";
    // Canvas (0,0)-(400,200) is the screen's lower-left corner, half scale, +Y down.
    float minX = 1e9f, maxY = -1e9f;
    // The first six vertices are the parent's quad. Its 400 by 200 units become 200 by 100 pixels,
    // and its lower edge falls on y = 540, the bottom of the screen.
    for (int i = 0; i < 6; ++i) {
        minX = std::min(minX, v[i].x);
        maxY = std::max(maxY, v[i].y);
    }
    EXPECT_FLOAT_EQ(minX, 0);
    EXPECT_FLOAT_EQ(maxY, 540);
}

TEST_F(UiMeshTest, ButtonsLookPressedAndDisabled) {
    Button* horn = button("HornBtn", {{0, 0}, {100, 100}});
    horn->gameObject().GetComponent<Image>()->color = {1, 1, 1, 1};
    EXPECT_EQ(build()[0].r, 255);
    EXPECT_EQ(build({&horn->gameObject()})[0].r, 199) << "pressed: darker";
    horn->interactable = false;
    const auto disabled = build();
    EXPECT_EQ(disabled[0].r, 199);
    EXPECT_EQ(disabled[0].a, 128) << "not interactable: dim and half see-through";
    // Alpha tells the two looks apart here, because red is 199 in both. A held but disabled button
    // must still come out with the disabled alpha of 128.
    EXPECT_EQ(build({&horn->gameObject()})[0].a, 128) << "a locked button looks locked even while held";
}

TEST_F(UiMeshTest, AHeldBrakePadLooksPressed) {
    Image* pad = image("BreakBtn", {{0, 0}, {100, 100}});
    // The pad has a DragArea and no Button, so this covers the pressed tint for a control of
    // another kind.
    pad->gameObject().AddComponent<DragArea>();
    EXPECT_EQ(build()[0].r, 255);
    EXPECT_EQ(build({&pad->gameObject()})[0].r, 199);
}

TEST_F(UiMeshTest, FilledImagesShowOnlyTheirFill) {
    Image* bar = image("bar", {{0, 0}, {400, 100}});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->setFillAmount(0.25f);
    // The bar's left edge is at x = 0, so the largest x is also the width of the fill in pixels.
    float maxX = 0;
    for (const UiVertex& v : build()) maxX = std::max(maxX, v.x);
    EXPECT_FLOAT_EQ(maxX, 50) << "a quarter of 400 units at half scale";
    // An amount of zero must add no vertices at all, not a quad of zero width.
    bar->setFillAmount(0);
    EXPECT_TRUE(build().empty());
    bar->fillMethod = Image::FillMethod::Radial360;
    bar->setFillAmount(0.5f);
    EXPECT_FALSE(build().empty());
}

TEST_F(UiMeshTest, RoundedSpritesCarryTheirShapeAndPicturesTheirAtlasLayers) {
    Image* panel = image("panel", {{0, 0}, {400, 200}});
    panel->sprite = "Panel";
    // A large one: its solid middle flat, its edge measured as a rounded rectangle.
    const auto rounded = build();
    const auto edge = std::find_if(rounded.begin(), rounded.end(), [](const UiVertex& v) { return v.mode == gl::kRounded; });
    ASSERT_NE(edge, rounded.end());
    EXPECT_FLOAT_EQ(edge->halfWidth, 100);
    EXPECT_FLOAT_EQ(edge->halfHeight, 50);
    EXPECT_TRUE(std::any_of(rounded.begin(), rounded.end(), [](const UiVertex& v) { return v.mode == gl::kFlat; }));
    panel->sprite = "coin";
    const auto icon = build();
    ASSERT_EQ(icon.size(), 6 * icons.layers(gl::SpriteShape::Coin).size()) << "one quad per layer of the picture";
    EXPECT_EQ(icon[0].mode, gl::kAtlas);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const UiVertex& v : icon) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    EXPECT_NEAR(maxX - minX, maxY - minY, 1) << "a picture keeps its shape";
    EXPECT_LE(maxX - minX, 100) << "inside the rectangle's shorter side";
    EXPECT_GT(maxX - minX, 90);
    bool gold = false;
    for (const UiVertex& v : icon) gold = gold || (v.r > 230 && v.b < 80);
    EXPECT_TRUE(gold) << "a white image shows the coin in its own colours";
}

TEST_F(UiMeshTest, APictureInColourKeepsItsColoursUnderAColouredImageAndDimsUnderAGreyOne) {
    Image* coin = image("coin", {{0, 0}, {200, 200}});
    coin->sprite = "Coin";
    coin->color = {1, 1, 1, 1};
    const auto white = build();
    coin->color = {1, 0.84f, 0.29f, 1};  // the gold a screen gives its coin
    const auto gold = build();
    ASSERT_EQ(gold.size(), white.size());
    // Multiplying by the image's colour would cut blue to about 0.29 of its value, so equal
    // channels show that the tint was left out.
    for (size_t i = 0; i < gold.size(); ++i) {
        EXPECT_EQ(gold[i].r, white[i].r);
        EXPECT_EQ(gold[i].g, white[i].g);
        EXPECT_EQ(gold[i].b, white[i].b);
    }
    coin->color = {0.5f, 0.5f, 0.5f, 0.5f};
    const auto grey = build();
    // The last vertex belongs to the last quad drawn. Half grey halves its green, and alpha 0.5 of
    // 255 is 127.5, hence 128 with a tolerance of one for rounding.
    EXPECT_NEAR(grey.back().g, white.back().g / 2, 1) << "a grey image dims it";
    EXPECT_NEAR(grey.back().a, 128, 1) << "and its alpha shows through";
    Image* gear = image("gear", {{300, 0}, {500, 200}});
    gear->sprite = "Gear";
    gear->color = {0.2f, 0.6f, 1, 1};
    const auto v = build();
    // The gear was added after the coin and is drawn after it, so the last vertex is the gear's.
    // Its red is 0.2 of 255, which is 51.
    EXPECT_EQ(v.back().b, 255) << "a one-colour picture takes the image's colour";
    EXPECT_EQ(v.back().r, 51);
}

TEST_F(UiMeshTest, ARawImageNamedLikeAPictureShowsIt) {
    SceneObject* o = element("TrainImg", {{0, 0}, {400, 400}});
    auto* raw = o->AddComponent<RawImage>();
    raw->color = {1, 1, 1, 1};
    const auto flat = build();
    ASSERT_EQ(flat.size(), 6u);
    EXPECT_EQ(flat[0].mode, gl::kFlat) << "a texture that is no picture: the colour";
    raw->texture = "Train_2";
    const auto train = build();
    ASSERT_EQ(train.size(), 6 * icons.layers(gl::SpriteShape::Train2).size());
    float minY = 1e9f, maxY = -1e9f;
    for (const UiVertex& v : train) {
        EXPECT_EQ(v.mode, gl::kAtlas);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    // The square is 200 pixels wide, so a 2:1 picture that fills the width is 100 pixels high. The
    // extra half pixel is slack for rounding.
    EXPECT_LE(maxY - minY, 100.5f) << "the portrait keeps its 2:1 shape in a square (200 pixels across here)";
}

TEST_F(UiMeshTest, ARawImageNamedLikeALampIsARoundLampInItsColour) {
    SceneObject* o = element("Signal_Raw", {{0, 0}, {120, 120}});
    auto* raw = o->AddComponent<RawImage>();
    raw->color = {1, 1, 1, 1};
    const struct {
        const char* texture;
        uint8_t r, g;
    } cases[] = {{"LampRed", 234, 40}, {"LampAmber", 255, 183}, {"LampGreen", 45, 219}};
    for (const auto& c : cases) {
        raw->texture = c.texture;
        const auto lamp = build();
        ASSERT_FALSE(lamp.empty()) << c.texture;
        const auto edge = std::find_if(lamp.begin(), lamp.end(), [](const UiVertex& v) { return v.mode == gl::kRounded; });
        ASSERT_NE(edge, lamp.end()) << c.texture << ": round, not a white square";
        EXPECT_FLOAT_EQ(edge->radius, edge->halfWidth) << c.texture;
        for (const UiVertex& v : lamp) {
            EXPECT_NE(v.mode, gl::kAtlas) << c.texture;
            EXPECT_NEAR(v.r, c.r, 1) << c.texture;
            EXPECT_NEAR(v.g, c.g, 1) << c.texture;
        }
    }
}

TEST_F(UiMeshTest, ASliderWithoutVisualsDrawsTrackFillAndKnob) {
    SceneObject* o = element("SpeedSlider", {{0, 0}, {400, 40}});
    auto* slider = o->AddComponent<Slider>();
    slider->setValue(0.5f);
    // Track, fill and knob are three quads, 18 vertices. At value 0 the fill drops out and leaves
    // 12, and once the object has an Image only that image's single quad remains.
    EXPECT_EQ(build().size(), 18u);
    slider->setValue(0);
    EXPECT_EQ(build().size(), 12u) << "an empty fill draws nothing";
    o->AddComponent<Image>();
    EXPECT_EQ(build().size(), 6u) << "a slider with its own graphic is drawn by it";
}

TEST_F(UiMeshTest, AToastIsAPanelNearTheBottomOnTopOfTheCanvas) {
    image("panel", {{0, 0}, {1920, 1080}});
    std::vector<UiVertex> v = build();
    mesh.addToast("", {960, 540}, v);
    ASSERT_EQ(v.size(), 6u) << "no message, no toast";
    mesh.addToast("Left turn chosen", {960, 540}, v);
    ASSERT_GT(v.size(), 6u) << "the toast's panel (its text needs the font) after the canvas";
    for (size_t i = 6; i < v.size(); ++i) {
        EXPECT_GT(v[i].y, 540 * 0.6f) << "in the lower part of the screen";
        EXPECT_NE(v[i].mode, gl::kAtlas) << "a rounded panel: its middle flat, its edge rounded";
    }
}

// The horn and brake buttons of the drive reach 225 units up from the bottom edge.
TEST_F(UiMeshTest, AToastStaysAboveTheDrivesBottomRowOfButtons) {
    for (const Vec2 screen : {Vec2(1920, 1080), Vec2(2048, 1536), Vec2(2340, 1080)}) {
        std::vector<UiVertex> v;
        mesh.addToast("No internet connection. Please try again later.", screen, v);
        ASSERT_FALSE(v.empty());
        // The scale is the geometric mean of the width and height ratios to 1920 by 1080. For 2048
        // by 1536 it is about 1.23, so the buttons reach some 277 pixels up and the toast must
        // stay above y = 1259.
        const float scale = std::sqrt(screen.x / 1920 * screen.y / 1080);
        for (const UiVertex& p : v) EXPECT_LT(p.y, screen.y - 225 * scale) << screen.x << "x" << screen.y;
    }
}

}  // namespace
}  // namespace tsim::test
