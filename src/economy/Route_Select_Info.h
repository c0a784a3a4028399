#pragma once
// The route screen of the home scene: the twelve routes grouped by the train that runs them,
// the chosen level's route highlighted, the list scrolled to its group, the inventory's
// background tinted in the group's colour, and the train and route length handed to the
// inventory for the next drive.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace tsim {

class Button;
class RawImage;
class RectTransform;
class Text;

class Route_Select_Info : public Behaviour {
    TSIM_TYPE(Route_Select_Info, Behaviour)
public:
    static void describe(TypeInfo& t);

    // The list panel is 2065 units tall and its groups lie 678 or 679 units apart: the scroll
    // target of each group and the lower offset that keeps the panel's height.
    static constexpr float kPanelHeight = 2065.0f;
    static constexpr float kGroupScroll[4] = {0.0f, -678.0f, -1356.0f, -2035.0f};
    static constexpr float kArriveWithin = 10.0f;
    static constexpr float kGlidePerSecond = 3.0f;

    static Ref<Route_Select_Info> instance;

    std::vector<Ref<SceneObject>> SelectedLvl_Obj;    // one highlight per level 0..11
    std::vector<Ref<RawImage>> Inventaty_BG;          // 0 takes the group's tint
    std::vector<Ref<SceneObject>> SelectedRoute_Obj;  // the route marker of each level
    std::vector<Ref<SceneObject>> Train_Route_Obj;    // the route list of each train type
    Ref<RawImage> Route_BT;                           // the all-routes toggle
    std::vector<std::string> Route_On_Off_Img;        // 0 off, 1 on
    int TrainType_Index = 1;
    Ref<RectTransform> Level_Panel;                   // the scrolling list
    float lft_riht = 0;                               // the scroll target
    bool isnextpress = false;                         // a scroll is under way

    std::vector<Ref<Text>> Satabdi_RouteName_TXT, Satabdi_RouteKM_TXT;
    std::vector<std::string> Satabdi_RouteName_String;
    std::vector<int> Satabdi_RouteKM_String;
    std::vector<Ref<Text>> Duranto_RouteName_TXT, Duranto_RouteKM_TXT;
    std::vector<std::string> Duranto_RouteName_String;
    std::vector<int> Duranto_RouteKM_String;
    std::vector<Ref<Text>> Garibrath_RouteName_TXT, Garibrath_RouteKM_TXT;
    std::vector<std::string> Garibrath_RouteName_String;
    std::vector<int> Garibrath_RouteKM_String;
    std::vector<Ref<Text>> Rajdhani_RouteName_TXT, Rajdhani_RouteKM_TXT;
    std::vector<std::string> Rajdhani_RouteName_String;
    std::vector<int> Rajdhani_RouteKM_String;

    Ref<SceneObject> Quest_Claim_Require_Can;  // a quest reward waits to be claimed

    // What the all-routes toggle changes besides the lists: shown exactly while it is on (the
    // tick in its box, the arrows that scroll from one train's routes to the next).
    std::vector<Ref<SceneObject>> All_Route_On_Obj;
    Ref<Button> Scroll_Up_BT, Scroll_Down_BT;  // each usable while there is a group that way
    Ref<Text> Notice_TXT;  // a short word to the player, such as what opens a locked route
    static constexpr double kNoticeSeconds = 4;

    // The group tints (bytes 0, 84, 255 and so on as fractions).
    static Color groupTint(int trainType);

    ~Route_Select_Info() override;
    void Start() override;
    void Update() override;

    void Unlock_Animation();   // scroll to the chosen level's group
    // Tells the inventory the train and route length of GameManager::levelNo (and tints its
    // background). Update does it each frame; the inventory asks for it when it opens and when
    // it switches the level itself, since the route screen is hidden by then.
    void handOverLevel();
    void All_Route_Diaplay();  // show or hide every group's list
    // The arrows: scroll to the train group before or after the one in view.
    void Scroll_Up();
    void Scroll_Down();
    int groupInView() const { return groupInView_; }
    // Shows a text for a few seconds; "" clears it.
    void showNotice(const std::string& text);
    void Demo_Play();          // level 0 through the loading screen

private:
    struct Group {
        std::vector<Ref<Text>>* names;
        std::vector<Ref<Text>>* kms;
        std::vector<std::string>* nameStrings;
        std::vector<int>* kmStrings;
        const char* field;  // the km strings' field, for reports
    };
    Group group(int trainType);
    void showAllRoutes(bool on);
    void scrollToGroup(int group);
    void BT_Sound();
    int groupInView_ = 0;
    double noticeUntil_ = 0;
};

}  // namespace tsim
