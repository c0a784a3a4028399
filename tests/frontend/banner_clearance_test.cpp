// Nothing a player reads or presses lies under the ad banner, on any screen of the game, at any
// shape from 4:3 to 21:9. The banner once lay over the home screen's bottom row (a tap on the
// lower half of SHOP did nothing), the inventory's free spin, the loading tip and the last quest.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameScreens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tsim::test {
namespace {

UiRect intersection(const UiRect& a, const UiRect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)}, {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool overlaps(const UiRect& a, const UiRect& b) {
    constexpr float kTouching = 0.5f;  // pixels two rectangles may share along an edge
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kTouching &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kTouching;
}

bool readOrPressed(const SceneObject& object) { return object.GetComponent<Button>() || object.GetComponent<Text>(); }

class BannerClearance : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(BannerClearance, NoButtonOrTextOfAnyScreenLiesUnderTheBanner) {
    GameScreens screens(GetParam());
    ASSERT_TRUE(screens.banner()) << "the ad panels name their banner";
    const UiRect banner = screenRect(*screens.banner());
    ASSERT_GT(banner.height(), 0.0f);
    for (const BuiltScreen& screen : screens.buildAll()) {
        for (const auto& object : screen.objects) {
            const Canvas* canvas = Canvas::of(*object);
            // The ad panels' own canvas (the home scene carries a copy) holds the banner itself.
            if (!readOrPressed(*object) || !canvas || canvas->gameObject().GetComponent<HouseAdPanels>()) continue;
            // What a canvas draws past its lower edge (a list scrolled out of its window) is cut there.
            const UiRect r = intersection(screenRect(*object), drawnArea(*canvas));
            if (r.width() > 0 && r.height() > 0 && overlaps(r, banner))
                ADD_FAILURE() << screen.name << ": " << pathOf(*object) << " (" << r.min.x << "," << r.min.y << " to "
                              << r.max.x << "," << r.max.y << ") lies under the banner (top at " << banner.min.y << ")";
        }
    }
    EXPECT_TRUE(screens.report().ok()) << "the game's content loads cleanly";
}

INSTANTIATE_TEST_SUITE_P(Shapes, BannerClearance, ::testing::ValuesIn(screenShapes()),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return n;
                         });

}  // namespace
}  // namespace tsim::test
