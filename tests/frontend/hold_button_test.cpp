// The held button: its press and release calls follow the finger through the event system.
#include "MenuFixture.h"
#include "frontend/HoldButton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "support/TraceBehaviour.h"

namespace tsim::test {
namespace {

// Builds one brake button whose press and release are bound by name to the menu's buttonClicked,
// so a test drives the whole path from finger to train speed. Finger 3 is used throughout, and the
// release must carry the same id as the press.
class HoldButtonTest : public MenuTest {
protected:
    void SetUp() override {
        SceneObject* canvas = world.create("Canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* b = world.create("BrakeBtn", canvas);
        b->AddComponent<RectTransform>();
        b->AddComponent<Image>();
        button = b->AddComponent<HoldButton>();
        menus = addMenus();
        PrefStore::SetInt(keys::SELECTED_TRAIN, 1);
        // The selected train brakes by 5 a step, which gives the speeds expected below: 60, then
        // 55, then 50.
        PrefStore::SetInt(keys::trainBrake(1), 5);
        // The lambda reads menus by reference when called, so the menus must already have been
        // added.
        auto bind = [&](const char* name) {
            BoundCall call;
            call.target = &menus->gameObject();
            call.type = "GeneralFunctions";
            call.method = "buttonClicked";
            call.arg = std::string(name);
            return call;
        };
        button->onPress = {bind("BreakClicked")};
        button->onRelease = {bind("BreakRelease")};
        world.step();
        // The result is dereferenced unchecked, so the button must exist under exactly this name.
        at = *ui::screenPointOf("BrakeBtn");
    }
    HoldButton* button = nullptr;
    Vec2 at{0, 0};
};

TEST_F(HoldButtonTest, TheBrakeStepsWhileHeldAndStopsAtTheRelease) {
    GameManager::speed = 60;
    events->pointerDown(3, at);
    world.step();
    EXPECT_TRUE(button->held());
    EXPECT_EQ(GameManager::speed, 55) << "the first step at the press";
    // 0.65 seconds is long enough for one repeat after the step at the press and too short for a
    // second.
    world.runFor(0.65);
    EXPECT_EQ(GameManager::speed, 50);
    events->pointerUp(3, at + Vec2(400, 0));  // slid off the button: the hold still ends
    world.step();
    EXPECT_FALSE(button->held());
    world.runFor(2);
    EXPECT_EQ(GameManager::speed, 50);
}

TEST_F(HoldButtonTest, HidingTheButtonMidHoldReleasesIt) {
    GameManager::speed = 60;
    events->pointerDown(3, at);
    world.step();
    button->gameObject().SetActive(false);
    // No frame runs between hiding and this check, so the release happens inside SetActive. The
    // two seconds that follow show that the repeating brake has stopped too: the speed stays at
    // 55.
    EXPECT_FALSE(button->held());
    world.runFor(2);
    EXPECT_EQ(GameManager::speed, 55);
}

TEST_F(HoldButtonTest, ALockedButtonTakesNoHold) {
    // The lock is set before the finger goes down, so neither the press call nor a repeat may
    // reach the train.
    button->interactable = false;
    GameManager::speed = 60;
    events->pointerDown(3, at);
    world.step();
    events->pointerUp(3, at);
    world.step();
    EXPECT_FALSE(button->held());
    EXPECT_EQ(GameManager::speed, 60);
}

}  // namespace
}  // namespace tsim::test
