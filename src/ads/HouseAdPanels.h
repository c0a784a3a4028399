#pragma once
// Draws the house ads of the local ad network: the banner along the bottom of the screen, and
// the full-screen interstitial or rewarded video with its countdown and close button. The ads
// promote the game's own routes and trains; nothing is fetched. The banner is not drawn over
// a drive, where the bottom of the screen holds the controls.
//
// Outside a drive the banner owns a strip along the bottom of the screen, the whole width, and
// every other canvas lays out above it (the safe area), so the banner never covers what is read
// or pressed. The strip stays reserved while no banner is loaded, so screens do not jump when
// one arrives. While a modal dialog is open the banner is dimmed and takes no touches.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class Button;
class Image;
class SceneObject;
class Text;

class HouseAdPanels : public Behaviour {
    TSIM_TYPE(HouseAdPanels, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<SceneObject> banner;
    Ref<SceneObject> bannerDim;      // drawn over the banner while a modal dialog is open
    Ref<SceneObject> strip;          // the strip's own ground, while it is reserved and no banner is up
    Ref<Text> bannerText;
    Ref<Image> bannerPicture;
    Ref<SceneObject> fullScreen;     // the interstitial and the rewarded video share it
    Ref<Text> kindText;              // "AD" or "REWARDED VIDEO"
    Ref<Text> titleText;
    Ref<Text> bodyText;
    Ref<Image> picture;
    Ref<Text> countdownText;
    Ref<Button> closeButton;
    bool showBannerAtStart = true;  // the menus carry the banner from the first screen on

    void Start() override;
    static constexpr double kBannerChangeSeconds = 10;

    void LateUpdate() override;
    // Reserves the banner's strip (or frees it in a drive) on the screen's event system; the
    // panels do it every frame, a test that lays out screens does it once.
    void reserveBannerStrip();
    // The strip's height in screen pixels: the banner's height on this canvas.
    float bannerStripPixels() const;
    // The panel's buttons.
    void CloseAd();
    void ClickAd();

    // A promotion: the route of one of the twelve levels (indices 0 to 11), then the trains.
    struct Promotion {
        std::string title;
        std::string body;
        std::string sprite;
    };
    static Promotion promotion(int index);
    // What the ads promote for a player: only what can be used next, the level to be played
    // next and the first train not owned yet. `trainsOwned[n - 1]` for trains 1 to 4.
    static std::vector<int> promotionsFor(int nextLevel, const std::array<bool, 4>& trainsOwned);
    // The same for the player of the saved data.
    static std::vector<int> promotionsNow();

private:
    static bool inDrive();
    void dimBannerUnderModal();

    int shownAds_ = 0;       // full-screen ads opened so far
    bool wasShowing_ = false;
};

}  // namespace tsim
