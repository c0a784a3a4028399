#include <gtest/gtest.h>

#include <vector>

#include "platform/backends/gl/ChangedAreas.h"

namespace tsim::gl {
namespace {

constexpr int kWidth = 1000, kHeight = 500;

// A flat quad as the UI mesh makes one: two triangles.
void quad(std::vector<UiVertex>& ui, float x0, float y0, float x1, float y1, uint8_t shade = 200) {
    const float corners[6][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
    for (const auto& c : corners) ui.push_back({c[0], c[1], 0, 0, 0, 0, 0, kFlat, shade, shade, shade, 255});
}

std::optional<std::vector<PixelRect>> areas(const std::vector<UiVertex>& now, const std::vector<UiVertex>& shown, float share = 1.0f,
                                            size_t most = kMaxChangedAreas) {
    return changedAreas(now, now.size(), shown, shown.size(), kWidth, kHeight, share, most);
}

TEST(ChangedAreas, ChangesFarApartAreDrawnAsSeparateAreasAndNearOnesAsOne) {
    std::vector<UiVertex> shown;
    quad(shown, 0, 0, 1000, 500);  // a backdrop that stays
    quad(shown, 10, 10, 30, 30);   // a person at the left
    quad(shown, 900, 400, 920, 420);  // another at the right
    std::vector<UiVertex> now;
    quad(now, 0, 0, 1000, 500);
    quad(now, 14, 10, 34, 30);
    quad(now, 904, 400, 924, 420);
    EXPECT_EQ(areas(now, shown), (std::vector{PixelRect{8, 8, 36, 32}, PixelRect{898, 398, 926, 422}}))
        << "each where it was and where it is, with a margin";
    EXPECT_EQ(areas(now, shown, 1.0f, 1), (std::vector{PixelRect{8, 8, 926, 422}})) << "past the most areas asked, joined";
    EXPECT_FALSE(areas(now, shown, 0.001f)) << "more of the window than asked";
    EXPECT_EQ(areas(shown, shown), std::vector<PixelRect>{}) << "nothing changed";

    std::vector<UiVertex> close = shown;
    quad(close, 40, 10, 60, 30);  // a third figure a few pixels from the first
    std::vector<UiVertex> closeNow = now;
    quad(closeNow, 44, 10, 64, 30);
    ASSERT_TRUE(areas(closeNow, close));
    EXPECT_EQ(areas(closeNow, close)->size(), 2u) << "the two at the left are one area";
}

TEST(ChangedAreas, ANumberThatGainsADigitChangesOnlyWhereItStandsWhateverFollowsIt) {
    std::vector<UiVertex> shown, now;
    for (auto* ui : {&shown, &now}) quad(*ui, 0, 0, 1000, 500);
    quad(shown, 100, 100, 110, 120);  // "9"
    quad(now, 100, 100, 110, 120, 180);  // "1"
    quad(now, 110, 100, 120, 120);       // "0"
    for (auto* ui : {&shown, &now}) quad(*ui, 500, 300, 800, 450);  // a panel after the number, where it was
    EXPECT_EQ(areas(now, shown), (std::vector{PixelRect{98, 98, 122, 122}})) << "the panel after it stands still";
    EXPECT_EQ(areas(shown, now), (std::vector{PixelRect{98, 98, 122, 122}})) << "and when it loses the digit again";
}

}  // namespace
}  // namespace tsim::gl
