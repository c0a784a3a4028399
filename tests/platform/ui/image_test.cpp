/*
 * Checks the fill amount of an image and the part of a rectangle it leaves visible. The amount is
 * limited to 0 to 1 both when it is set and when it is read, and filledRect applies it along the
 * fill direction from the chosen origin, but only for images of the filled type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/Image.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

TEST(ImageFill, FillAmountStaysWithinZeroAndOne) {
    test::TestWorld world;
    auto* image = world.add<Image>("Speed_Fillbar");
    const struct {
        // 300 / 220 is about 1.36 and is cut to 1. NaN needs its own handling, because comparisons
        // with it are false and an ordinary clamp would let it through.
        float in, out;
    } cases[] = {{0.5f, 0.5f}, {0, 0}, {1, 1}, {-1, 0}, {300.0f / 220.0f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0},
                 {std::numeric_limits<float>::infinity(), 1}};
    for (const auto& c : cases) {
        image->setFillAmount(c.in);
        EXPECT_EQ(image->fillAmount(), c.out) << "set " << c.in;
    }

    // A scene file writes the field directly; reading still gives a value in range.
    const FieldInfo* field = image->typeInfo().findField("fillAmount");
    ASSERT_NE(field, nullptr);
    *static_cast<float*>(field->address(*image)) = 3;
    // The write above went past the setter, so the getter has to limit the value itself.
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST(ImageFill, StraightFillsShowThePartFromTheirOrigin) {
    test::TestWorld world;
    auto* image = world.add<Image>("bar");
    const UiRect full{{0, 0}, {200, 10}};
    image->setFillAmount(0.25f);
    EXPECT_EQ(image->filledRect(full).max, Vec2(200, 10)) << "not a filled image: all of it";

    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    EXPECT_EQ(image->filledRect(full).min, Vec2(0, 0));
    // A quarter of the 200 width is 50. From the right origin the same 50 units start at 200 - 50
    // = 150.
    EXPECT_EQ(image->filledRect(full).max, Vec2(50, 10));
    image->fillOrigin = Image::kOriginRight;
    EXPECT_EQ(image->filledRect(full).min, Vec2(150, 0));
    EXPECT_EQ(image->filledRect(full).max, Vec2(200, 10));

    const UiRect tall{{0, 0}, {10, 100}};
    image->fillMethod = Image::FillMethod::Vertical;
    image->fillOrigin = Image::kOriginTop;
    // A quarter of the height is 25, so the part shown from the top starts at 75.
    EXPECT_EQ(image->filledRect(tall).min, Vec2(0, 75));
    image->fillOrigin = Image::kOriginBottom;
    EXPECT_EQ(image->filledRect(tall).max, Vec2(10, 25));
}

}  // namespace
}  // namespace tsim
