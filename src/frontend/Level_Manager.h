#pragma once
// The level map: a wide panel with one button per level that shows which levels are open, the
// stars stored and needed for each, the star total, and a highlight on the chosen level. It can
// slide the panel so that a level comes into view. The buttons themselves record the choice
// (GeneralFunctions::levelSelect).
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class Button;
class RawImage;
class RectTransform;
class Text;

class Level_Manager : public Behaviour {
    TSIM_TYPE(Level_Manager, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<RectTransform> Level_Panel;  // the scrolling panel: its edge offsets move
private:
    float lft_riht = 0;              // target left-edge offset of the slide
    float xx = 1, yy = 80;           // not used
    bool isBackPressed = false;      // not used
    bool isnextpress = false;        // a slide is running
public:
    std::vector<std::string> totalStar_Img;     // a picture per star count
    std::vector<Ref<RawImage>> starLevel;       // per level: its star picture
    std::vector<Ref<SceneObject>> SelectedLvl_Obj;  // per level: its highlight
    std::vector<Ref<SceneObject>> Lock_Obj;     // per level: its lock
    std::vector<Ref<SceneObject>> Star_Obj;     // per level: its star holder
    std::vector<Ref<Button>> LVL_BTN;           // per level: its button
    Ref<Text> Total_Star_TXT;
    std::vector<Ref<Text>> NeedStar_TXT;        // per level: the stars it needs
    // Three star slots per level, in level order, each filled while the level's stored stars
    // reach it: [empty, filled] pictures.
    std::vector<Ref<RawImage>> Star_Slots;
    std::vector<std::string> Star_Slot_Img;
    std::vector<Ref<SceneObject>> Done_Obj;     // per level: shown once it was driven to its end
    std::vector<Ref<Text>> Lock_TXT;            // per level: what opens it, on its lock
private:
    int Achive_Star = 0;                        // stored stars, summed at start
public:
    void Start() override;
    void Update() override;

    // Star pictures, locks and buttons from the saved progress.
    void starCalculate();
    // Slides the panel to the level held in the game state.
    void Unlock_Animation();
    // The map's arrows: a slide two levels back or on from the level in view.
    void Slide_Left();
    void Slide_Right();

    // The map's levels (every level of the game) and the stars the first ten need.
    static constexpr int kMapLevels = 12;
    static constexpr int kNeedStarLevels = 10;
    static constexpr int kStarsOnMap = 30;
    static constexpr int kLastLevel = kMapLevels - 1;
    static constexpr int kStarSlots = 3;
    static const int kNeedStars[kNeedStarLevels];
    // How much wider the panel is than its view.
    static constexpr float kPanelOverhang = 5482;
    // The slide's target left-edge offset for a level (0 for an index outside 1 to 11).
    static float slideTarget(int level);

    bool sliding() const { return isnextpress; }

private:
    Routine Wait_Unlock_Animation();  // nothing starts it
    void slideTo(int level);
    void showStarSlots();
    void slideStep();
    void highlightChosenLevel();
    // The highest open level, kept inside the map: a saved value beyond it is reported once.
    int openLevel();
    bool reportedOpenLevel_ = false;
    int levelInView_ = 0;
};

}  // namespace tsim
