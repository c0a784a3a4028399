#pragma once
// The menu behaviour of each scene; in a level scene it sits on "AllScripts" beside the drive
// controller. It holds the scene's panels and widgets, names the turn windows of the game
// state, and settles a drive when it ends. Most
// buttons call buttonClicked with their own name; what each name does is ButtonActions.
#include <string>
#include <string_view>
#include <vector>

#include "driving/DriveViews.h"
#include "platform/core/Behaviour.h"

namespace tsim {

class AudioSource;
class Camera;
struct DriveSettlement;
class Image;
class Text;

class GeneralFunctions : public Behaviour {
    TSIM_TYPE(GeneralFunctions, Behaviour)
public:
    static void describe(TypeInfo& t);

    // The menu behaviour of the loaded scene; set when it starts.
    static Ref<GeneralFunctions> instance;

    // Home scene: 0 main menu, 1 train shop, 2 route selection. Level scene: 2 failure popup,
    // 3 completion popup, 4 pause popup, 5 exit confirmation.
    std::vector<Ref<SceneObject>> popupBG;
    std::vector<Ref<SceneObject>> lockLevel;    // per-level lock markers
    std::vector<Ref<SceneObject>> unlockLevel;  // per-level open markers
    std::vector<Ref<SceneObject>> starLevel;    // per-level star markers
    std::vector<Ref<Camera>> variousTrainCamera;  // the driving cameras; 0 is the default
    std::vector<Ref<Text>> detailsTxt;            // 0: title of the level details
    std::vector<std::string> changeSoundButtons;  // sound on, sound off, music on, music off
    std::vector<std::string> levelCompleteStar;   // star pictures (not read)
    std::vector<std::string> loadingSprite;       // loading animation frames
    std::vector<std::string> lightOnOff;          // light button: 0 while off, 1 while on
    Ref<AudioSource> hornSound;
    Ref<AudioSource> travelSound;      // not played
    Ref<AudioSource> breakSound;       // emergency brake
    Ref<AudioSource> trainBlastSound;  // crash
    std::string buttonClip;            // button click clip
    Ref<SceneObject> soundButton;
    Ref<SceneObject> musicButton;
    Ref<SceneObject> _ratedialog;      // the rating popup
    Ref<SceneObject> fogLight;         // the locomotive's extra light
    Ref<Image> levelStarImg;           // not used
    Ref<Image> loadingImg;             // loading animation image
    Ref<Image> lightImg;               // the light button's image

    // The turn windows (state/TurnWindows.h), as names into the game state.
    static bool& isFirstRight;
    static bool& isSecondRight;
    static bool& isFirstLeft;
    static bool& isSecondLeft;
    static bool& isThirdLeft;
    static bool& isThirdRight;
    static bool& isFourthRight;

private:
    int cameraCounter = 0;          // the enabled entry of variousTrainCamera
    int loadIndex = 0;              // current loading animation frame
    bool isBackBtnPressed = false;  // the exit confirmation is open
    bool isLightOn = true;          // true while the light is off (sic)

public:
    void Start() override;

    // ---- menus ----
    void Update() override;
    // The one entry point of the menu buttons, each passing its own name; unknown names are ignored.
    void buttonClicked(const std::string& name);
    // A level button: records the chosen level and shows its route.
    void levelSelect(int no);
    // The exit confirmation's buttons: true quits, false closes the confirmation.
    void gameExit(bool isFlag);
    // No leaderboard or achievement service exists; the buttons do nothing.
    void Showleaderbord() {}
    void ShowAchievement() {}
    // Sound and music switches (stored 0 = on, 1 = off) and the click of a menu button.
    void soundOnOff();
    void musicOnOff();
    void buttonSoundOnOff();

    static constexpr int kPausePopup = 4;
    static constexpr int kExitConfirmation = 5;

    // ---- cameras ----
    static constexpr int kTunnelView = DriveViews::kTunnelView;
    // Only that driving view enabled (the camera button and the tunnels share this).
    void showDrivingView(int index);
    // Inside a tunnel the tunnel view shows and the camera button is locked; at the exit the
    // player's own view comes back.
    void Camera_Tunnel_Enter();
    void Camera_Tunnel_Exit();

    // ---- level outcome ----
    static constexpr int kFailurePopup = 2, kCompletionPopup = 3;
    static constexpr double kPayoutSeenSeconds = 5;  // the result popup read before the rating request

    // The train stopped at the last station; settled by DriveOutcome, which tells this
    // behaviour to show the popup, play the sound and ask for the ads.
    void levelCompleted();
    // The drive failed (GameManager::failReason says why); settled by DriveOutcome as well.
    void gameOver();
    // The route details of GameManager::levelNo (rules/RouteTable.h) into the game state; other
    // levels change nothing.
    void nextLeveldetails();
    // A drive is settled once: a second crash contact or a failure after the completion pays
    // nothing more.
    bool outcomeSettled() const;

    // ---- ads ----
    // An interstitial through the ad manager, when there is one (the pause button, the inventory).
    void Interstitial_ADS_Show();
    // For scene buttons; the banner is left as it is.
    void Hide_BannerADS();

private:
    Routine Hide_Banner_Delay();
    Routine Int_ADS_Delay();
    void driveSettled(const DriveSettlement& settled);
    void showPopup(int index);

    // ---- menus ----
    friend class ButtonActions;
    void onOffMusicSound();
    // "playBtn": the loading music, then the loading screen one tick later.
    void loadingSceneLoaded();
    Routine waitForLavelLoading();
    void startEmergencyBrake();
    Routine waitForEmargencyBreak();
    Routine Ratedialog();
    void setPopup(int index, bool shown);
    bool popupShown(int index) const;
    // In a level the back key pauses and resumes the drive.
    void backKeyInLevel();
};

}  // namespace tsim
