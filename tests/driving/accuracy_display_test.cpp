// The HUD's live accuracy read-out.
#include "TrackFixture.h"
#include "driving/Live_Accuracy_CHECK.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tsim::test {
namespace {

// The read-out works from its own label and bar objects, so no train or trigger is needed here.
class AccuracyDisplayTest : public TrackTest {
protected:
    // The label and bar are wired before any frame runs, since the component first does its work
    // inside world.step().
    Live_Accuracy_CHECK* display() {
        auto* d = world.add<Live_Accuracy_CHECK>("AccuracyDisplay");
        d->Accuracy_TXT = world.create("AccuracyLabel")->AddComponent<Text>();
        d->Accu_FillBar = world.create("AccuracyBar")->AddComponent<Image>();
        return d;
    }
};

TEST_F(AccuracyDisplayTest, ShowsThePercentWithoutASpaceAndFillsTheBar) {
    Live_Accuracy_CHECK* d = display();
    struct Row {
        int accuracy;
        const char* text;
        float fill;
    };
    // One display serves all three rows, so each row also shows that a changed accuracy reaches
    // the widgets on the next frame: 87 gives "87%" and a fill of 0.87.
    for (const Row& row : {Row{100, "100%", 1.0f}, Row{87, "87%", 0.87f}, Row{0, "0%", 0.0f}}) {
        GameManager::accuracy = row.accuracy;
        world.step();
        EXPECT_EQ(d->Accuracy_TXT->text, row.text);
        EXPECT_FLOAT_EQ(d->Accu_FillBar->fillAmount(), row.fill);
    }
}

TEST_F(AccuracyDisplayTest, AMissingBarIsReportedAndTheLabelStillUpdates) {
    Live_Accuracy_CHECK* d = display();
    d->Accu_FillBar = nullptr;
    GameManager::accuracy = 42;
    // Two frames run without the bar but one error is expected, so the report is made once and not
    // repeated per frame.
    world.step(2);
    EXPECT_EQ(d->Accuracy_TXT->text, "42%");
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("Accu_FillBar"), std::string::npos) << world.errors[0];
}

}  // namespace
}  // namespace tsim::test
