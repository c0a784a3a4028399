// Inside a tunnel the tunnel view shows and the camera button is locked; the exit gives the
// player's own view back.
#include "TrackFixture.h"
#include "driving/Tunnel_Camera.h"
#include "frontend/GeneralFunctions.h"
#include "platform/media/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiDriver.h"

namespace tsim::test {
namespace {

// Sets up three views, of which index 2 is the tunnel view and index 0 is on at the start. The
// triggers are given neither the menus nor the button, so both have to be found in the scene.
class TunnelCameraTest : public TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        menus = world.add<GeneralFunctions>("AllScripts");
        for (int i = 0; i < 3; ++i) {
            auto* cam = world.create("View" + std::to_string(i))->AddComponent<Camera>();
            cam->setEnabled(i == 0);
            menus->variousTrainCamera.push_back(cam);
        }
        cameraButton = world.create("CameraBtn")->AddComponent<Button>();
        world.step();
    }
    // Returns the state of every view in list order, so one comparison also shows that no second
    // camera stayed on.
    std::vector<bool> enabledViews() const {
        std::vector<bool> out;
        for (const Ref<Camera>& c : menus->variousTrainCamera) out.push_back(c->enabled());
        return out;
    }

    GeneralFunctions* menus = nullptr;
    Button* cameraButton = nullptr;
};

TEST_F(TunnelCameraTest, TheTunnelViewReplacesThePlayersChoiceUntilTheExit) {
    auto* enter = triggerWith<Tunnel_Camera>("TunnelIn");
    enter->Tunnel_Enter = true;
    auto* exit = triggerWith<Tunnel_Camera>("TunnelOut");
    exit->Tunnel_Exit = true;

    menus->buttonClicked("cameraBtn");  // the player picks view 1
    EXPECT_EQ(enabledViews(), (std::vector<bool>{false, true, false}));

    pass(enter);
    EXPECT_EQ(enabledViews(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(cameraButton->interactable);

    pass(exit);
    // View 1 returns, not the starting view 0, so the choice made before the tunnel has to be
    // remembered while view 2 is showing.
    EXPECT_EQ(enabledViews(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(cameraButton->interactable);
}

TEST_F(TunnelCameraTest, OnlyThePlayersTrainSwitchesTheView) {
    auto* enter = triggerWith<Tunnel_Camera>("TunnelIn");
    enter->Tunnel_Enter = true;
    // The same trigger is entered by an object with another name; view 0 stays on and the button
    // stays usable.
    pass(&enter->gameObject(), mover("AITrain"));
    EXPECT_EQ(enabledViews(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(cameraButton->interactable);
}

TEST_F(TunnelCameraTest, TooFewViewsIsASceneErrorNotACrash) {
    // Leaves indices 0 and 1, so the tunnel view at index 2 does not exist. The trigger must
    // report this once and name the list at fault.
    menus->variousTrainCamera.resize(2);
    auto* enter = triggerWith<Tunnel_Camera>("TunnelIn");
    enter->Tunnel_Enter = true;
    pass(enter);
    // Stops the test here if nothing was reported, because the next line reads the first entry.
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("variousTrainCamera"), std::string::npos) << world.errors[0];
}

}  // namespace
}  // namespace tsim::test
