#include "economy/Route_Select_Info.h"

#include <algorithm>

#include "audio/SoundObject.h"
#include "driving/DriveOutcome.h"
#include "economy/Route_Select_Inventory.h"
#include "economy/SavedRange.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/Inventory.h"
#include "rules/RouteTable.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Route_Select_Info);

Ref<Route_Select_Info> Route_Select_Info::instance;

namespace {
constexpr const char* kInfoScreen = "Route_Select_Info";
}

void Route_Select_Info::describe(TypeInfo& t) {
    t.needed("SelectedLvl_Obj", &Route_Select_Info::SelectedLvl_Obj);
    t.field("Inventaty_BG", &Route_Select_Info::Inventaty_BG);
    t.field("SelectedRoute_Obj", &Route_Select_Info::SelectedRoute_Obj);
    t.needed("Train_Route_Obj", &Route_Select_Info::Train_Route_Obj);
    t.field("Route_BT", &Route_Select_Info::Route_BT);
    t.field("Route_On_Off_Img", &Route_Select_Info::Route_On_Off_Img);
    t.field("TrainType_Index", &Route_Select_Info::TrainType_Index);
    t.field("Level_Panel", &Route_Select_Info::Level_Panel);
    t.field("lft_riht", &Route_Select_Info::lft_riht);
    t.field("isnextpress", &Route_Select_Info::isnextpress);
    t.field("Satabdi_RouteName_TXT", &Route_Select_Info::Satabdi_RouteName_TXT);
    t.field("Satabdi_RouteKM_TXT", &Route_Select_Info::Satabdi_RouteKM_TXT);
    t.field("Satabdi_RouteName_String", &Route_Select_Info::Satabdi_RouteName_String);
    t.field("Satabdi_RouteKM_String", &Route_Select_Info::Satabdi_RouteKM_String);
    t.field("Duranto_RouteName_TXT", &Route_Select_Info::Duranto_RouteName_TXT);
    t.field("Duranto_RouteKM_TXT", &Route_Select_Info::Duranto_RouteKM_TXT);
    t.field("Duranto_RouteName_String", &Route_Select_Info::Duranto_RouteName_String);
    t.field("Duranto_RouteKM_String", &Route_Select_Info::Duranto_RouteKM_String);
    t.field("Garibrath_RouteName_TXT", &Route_Select_Info::Garibrath_RouteName_TXT);
    t.field("Garibrath_RouteKM_TXT", &Route_Select_Info::Garibrath_RouteKM_TXT);
    t.field("Garibrath_RouteName_String", &Route_Select_Info::Garibrath_RouteName_String);
    t.field("Garibrath_RouteKM_String", &Route_Select_Info::Garibrath_RouteKM_String);
    t.field("Rajdhani_RouteName_TXT", &Route_Select_Info::Rajdhani_RouteName_TXT);
    t.field("Rajdhani_RouteKM_TXT", &Route_Select_Info::Rajdhani_RouteKM_TXT);
    t.field("Rajdhani_RouteName_String", &Route_Select_Info::Rajdhani_RouteName_String);
    t.field("Rajdhani_RouteKM_String", &Route_Select_Info::Rajdhani_RouteKM_String);
    t.field("Quest_Claim_Require_Can", &Route_Select_Info::Quest_Claim_Require_Can);
    t.method("Unlock_Animation", &Route_Select_Info::Unlock_Animation);
    t.method("All_Route_Diaplay", &Route_Select_Info::All_Route_Diaplay);
    t.field("All_Route_On_Obj", &Route_Select_Info::All_Route_On_Obj);
    t.field("Scroll_Up_BT", &Route_Select_Info::Scroll_Up_BT);
    t.field("Scroll_Down_BT", &Route_Select_Info::Scroll_Down_BT);
    t.field("Notice_TXT", &Route_Select_Info::Notice_TXT);
    t.method("Demo_Play", &Route_Select_Info::Demo_Play);
    t.method("Scroll_Up", &Route_Select_Info::Scroll_Up);
    t.method("Scroll_Down", &Route_Select_Info::Scroll_Down);
}

// Train 4 has no case of its own: it shares the default with any other number, here and in
// group().
Color Route_Select_Info::groupTint(int trainType) {
    switch (trainType) {
        case 1: return {0.0f, 0.32941177f, 1.0f, 1.0f};
        case 2: return {0.99607843f, 0.73333335f, 0.03137255f, 1.0f};
        case 3: return {0.6666667f, 1.0f, 0.03137255f, 1.0f};
        default: return {1.0f, 0.3647059f, 0.0f, 1.0f};
    }
}

// Clears the pointer only while it still names this object; if a newer screen has already run
// Start, its registration survives the end of the old one.
Route_Select_Info::~Route_Select_Info() {
    if (instance.get() == this) instance = nullptr;
}

// Hands out pointers to this object's own lists, not copies, so a Group must not outlive the
// screen. The last entry is the name of the length list, passed along with lookups in it.
Route_Select_Info::Group Route_Select_Info::group(int trainType) {
    switch (trainType) {
        case 1: return {&Satabdi_RouteName_TXT, &Satabdi_RouteKM_TXT, &Satabdi_RouteName_String, &Satabdi_RouteKM_String, "Satabdi_RouteKM_String"};
        case 2: return {&Duranto_RouteName_TXT, &Duranto_RouteKM_TXT, &Duranto_RouteName_String, &Duranto_RouteKM_String, "Duranto_RouteKM_String"};
        case 3: return {&Garibrath_RouteName_TXT, &Garibrath_RouteKM_TXT, &Garibrath_RouteName_String, &Garibrath_RouteKM_String, "Garibrath_RouteKM_String"};
        default: return {&Rajdhani_RouteName_TXT, &Rajdhani_RouteKM_TXT, &Rajdhani_RouteName_String, &Rajdhani_RouteKM_String, "Rajdhani_RouteKM_String"};
    }
}

void Route_Select_Info::showAllRoutes(bool on) {
    for (Ref<SceneObject>& list : Train_Route_Obj)
        if (list) list->SetActive(on);
    for (Ref<SceneObject>& o : All_Route_On_Obj)
        if (o && o->activeSelf() != on) o->SetActive(on);
}

void Route_Select_Info::Start() {
    instance = this;
    for (int type = 1; type <= rules::kTrainCount; ++type) {
        Group g = group(type);
        // The name labels set the count, so both length lists need an entry for every label. The
        // index starts at 0 within a train, which makes label 2 the level firstLevelOf(type) + 2.
        for (size_t i = 0; i < g.names->size(); ++i) {
            // A scene that names no routes gets the route table's names, the ones the drive shows.
            const std::string name = i < g.nameStrings->size() ? (*g.nameStrings)[i]
                                                               : rules::routeName(rules::firstLevelOf(type) + static_cast<int>(i));
            if (Text* label = (*g.names)[i].get()) label->text = name;
            const int km = at(*g.kmStrings, static_cast<long long>(i), *this, g.field);
            if (Text* label = at(*g.kms, static_cast<long long>(i), *this, "RouteKM_TXT").get())
                label->text = NumberFormat::integer(km) + " km";
        }
    }
    const bool all = PrefStore::GetInt(keys::All_Route_Enable) == 1;
    if (Route_BT) Route_BT->texture = at(Route_On_Off_Img, all ? 1 : 0, *this, "Route_On_Off_Img");
    // With the switch off this closes every list; Update then opens the one for TrainType_Index.
    showAllRoutes(all);
    if (PrefStore::GetInt(keys::QUEST_NOTIFY) == 1 && Quest_Claim_Require_Can) Quest_Claim_Require_Can->SetActive(true);
}

void Route_Select_Info::Unlock_Animation() {
    // A level the list does not hold scrolls to the first group.
    const int level = GameManager::levelNo;
    scrollToGroup(rules::isLevelNumber(level) ? rules::trainOfLevel(level) - 1 : 0);
}

void Route_Select_Info::scrollToGroup(int group) {
    groupInView_ = std::clamp(group, 0, rules::kTrainCount - 1);
    isnextpress = true;
    lft_riht = kGroupScroll[groupInView_];
    if (Level_Panel) Level_Panel->setOffsetMin({0.0f, -(kPanelHeight + lft_riht)});
    if (Scroll_Up_BT) Scroll_Up_BT->interactable = groupInView_ > 0;
    if (Scroll_Down_BT) Scroll_Down_BT->interactable = groupInView_ < rules::kTrainCount - 1;
}

void Route_Select_Info::Scroll_Up() {
    BT_Sound();
    scrollToGroup(groupInView_ - 1);
}

void Route_Select_Info::Scroll_Down() {
    BT_Sound();
    scrollToGroup(groupInView_ + 1);
}

void Route_Select_Info::showNotice(const std::string& text) {
    noticeUntil_ = text.empty() ? 0 : Time::unscaledTime() + kNoticeSeconds;
    if (Notice_TXT) Notice_TXT->text = text;
}

void Route_Select_Info::Update() {
    const bool all = PrefStore::GetInt(keys::All_Route_Enable) == 1;
    if (Route_BT) Route_BT->texture = at(Route_On_Off_Img, all ? 1 : 0, *this, "Route_On_Off_Img");
    if (noticeUntil_ > 0 && Time::unscaledTime() >= noticeUntil_) showNotice("");

    if (isnextpress && Level_Panel) {
        Vec2 upper = Level_Panel->offsetMax();
        const float target = -lft_riht;
        if (upper.y - kArriveWithin <= target && upper.y + kArriveWithin >= target) {
            isnextpress = false;
            Level_Panel->setOffsetMin({0.0f, -(lft_riht + kPanelHeight)});
        }
        const float k = std::clamp(kGlidePerSecond * Time::deltaTime(), 0.0f, 1.0f);
        upper += (Vec2{0.0f, target} - upper) * k;
        Level_Panel->setOffsetMax(upper);
    }

    // A level number the menus should never hold is shown as the nearest real one.
    const int level = soundLevel(GameManager::levelNo, kInfoScreen);
    if (!require(at(SelectedLvl_Obj, level, *this, "SelectedLvl_Obj"), *this, "SelectedLvl_Obj").activeSelf()) {
        // The two arrays are parallel: each highlight goes with the route marker of its index.
        for (size_t i = 0; i < SelectedLvl_Obj.size(); ++i) {
            if (SceneObject* h = SelectedLvl_Obj[i].get()) h->SetActive(false);
            if (SceneObject* marker = at(SelectedRoute_Obj, static_cast<long long>(i), *this, "SelectedRoute_Obj").get())
                marker->SetActive(false);
        }
        SelectedLvl_Obj[static_cast<size_t>(level)]->SetActive(true);
        if (SceneObject* marker = SelectedRoute_Obj[static_cast<size_t>(level)].get()) marker->SetActive(true);
    }

    SceneObject& list = require(at(Train_Route_Obj, TrainType_Index - 1, *this, "Train_Route_Obj"), *this, "Train_Route_Obj");
    if (!list.activeSelf()) {
        showAllRoutes(false);
        list.SetActive(true);
    }

    handOverLevel();
}

void Route_Select_Info::handOverLevel() {
    const int level = soundLevel(GameManager::levelNo, kInfoScreen);
    const int type = rules::trainOfLevel(level);
    // Element 0 is the inventory's background; the screen's own strip may follow it.
    at(Inventaty_BG, 0, *this, "Inventaty_BG");
    for (const Ref<RawImage>& bg : Inventaty_BG)
        if (bg) bg->color = groupTint(type);
    TrainType_Index = type;
    Route_Select_Inventory::TRAIN_INDEX = type;
    Group g = group(type);
    Route_Select_Inventory::Total_Route_KM =
        at(*g.kmStrings, level - rules::firstLevelOf(type), *this, g.field);
}

void Route_Select_Info::All_Route_Diaplay() {
    BT_Sound();
    const bool wasOn = PrefStore::GetInt(keys::All_Route_Enable) == 1;
    PrefStore::SetInt(keys::All_Route_Enable, wasOn ? 0 : 1);
    showAllRoutes(!wasOn);
    // Back to one train's routes: the list returns to the chosen level's, wherever it was scrolled.
    if (wasOn) Unlock_Animation();
}

void Route_Select_Info::Demo_Play() {
    GameManager::levelNo = 0;
    DriveOutcome::askDemoRide();
    SceneLoader::LoadScene("Loading");
}

// Without an active sound manager the press is silent and the rest of the action still runs.
void Route_Select_Info::BT_Sound() {
    if (Sound_Manager* s = activeSoundManager()) s->BT_CLICK_Sound();
}

}  // namespace tsim
