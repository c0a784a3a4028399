#include <gtest/gtest.h>

#include "autopilot/HumanDriver.h"
#include "autopilot/ScreenView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

namespace tsim::test {
namespace {

TEST(HumanDriverReading, ReadsTheDistancesAndTheBandAsTheScreenWritesThem) {
    EXPECT_FLOAT_EQ(HumanDriver::parseMetres("480 m"), 480);
    EXPECT_FLOAT_EQ(HumanDriver::parseMetres("1.2 km"), 1200);
    EXPECT_FLOAT_EQ(HumanDriver::parseMetres("in the zone"), -1);
    EXPECT_FLOAT_EQ(HumanDriver::parseMetres("12 km/h"), -1);
    int low = 0, high = 0;
    ASSERT_TRUE(HumanDriver::parseBand("40-100", low, high));
    EXPECT_EQ(low, 40);
    EXPECT_EQ(high, 100);
    EXPECT_FALSE(HumanDriver::parseBand("00:40", low, high));
}

TEST(HumanDriverReading, SlowsTowardAStopAndStandsShortOfARedSignal) {
    // Nearer the stop, never faster; a zone is entered at a crawl, a signal is not reached.
    int before = 1000;
    for (float metres : {1200.0f, 600.0f, 300.0f, 100.0f, 0.0f}) {
        const int v = HumanDriver::approachSpeed(metres, false);
        EXPECT_LE(v, before) << metres;
        before = v;
    }
    EXPECT_GT(HumanDriver::approachSpeed(0, false), 0) << "it still reaches a zone it stopped short of";
    EXPECT_LE(HumanDriver::approachSpeed(0, false), 30);
    EXPECT_EQ(HumanDriver::approachSpeed(30, true), 0);
    EXPECT_GT(HumanDriver::approachSpeed(300, true), 0);
}

class ScreenViewTest : public UiTest {
protected:
    Text* label(const std::string& name, const UiRect& r, const std::string& text, int size, SceneObject* parent = nullptr) {
        Text* t = element(name, r, parent)->AddComponent<Text>();
        t->text = text;
        t->fontSize = size;
        return t;
    }
};

TEST_F(ScreenViewTest, APersonSeesOnlyTextsDrawnOnScreenLargeEnoughAndNotCovered) {
    label("Shown", {{100, 100}, {400, 160}}, "480 m", 40);
    label("Tiny", {{100, 200}, {400, 260}}, "fine print", 8);
    label("Offscreen", {{-900, 100}, {-600, 160}}, "gone", 40);
    label("Empty", {{100, 300}, {400, 360}}, "", 40);
    label("Hidden", {{500, 100}, {800, 160}}, "under a popup", 40);
    SceneObject* inactive = element("Off", {{100, 400}, {400, 460}});
    label("InOff", {{0, 0}, {300, 60}}, "switched off", 40, inactive);
    inactive->SetActive(false);
    // A popup drawn after the hidden label covers it; its own title sits on it and is seen.
    Image* popup = image("Popup", {{450, 50}, {900, 250}});
    label("Title", {{10, 10}, {300, 60}}, "Paused", 40, &popup->gameObject());

    const ScreenView view = ScreenView::look(world.engine);
    EXPECT_EQ(view.text("Shown"), "480 m");
    EXPECT_EQ(view.text("Title"), "Paused");
    for (const char* name : {"Tiny", "Offscreen", "Empty", "Hidden", "InOff"}) EXPECT_FALSE(view.seesText(name)) << name;
}

TEST_F(ScreenViewTest, AButtonIsSeenOnlyWhereATouchWouldReachIt) {
    button("RBtn", {{100, 100}, {300, 200}});
    button("LBtn", {{400, 100}, {600, 200}})->interactable = false;
    button("Covered", {{700, 100}, {900, 200}});
    image("Over", {{650, 50}, {950, 250}});
    const ScreenView view = ScreenView::look(world.engine);
    EXPECT_TRUE(view.seesButton("RBtn"));
    EXPECT_FALSE(view.seesButton("LBtn"));
    EXPECT_FALSE(view.seesButton("Covered"));
}

}  // namespace
}  // namespace tsim::test
