#include "frontend/Level_Manager.h"

#include <algorithm>
#include <array>
#include <climits>

#include "economy/LevelProgress.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/LevelLock.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Level_Manager);

const int Level_Manager::kNeedStars[Level_Manager::kNeedStarLevels] = {0, 2, 4, 7, 8, 10, 13, 17, 21, 25};

namespace {
// The slide's left-edge targets: level 1 moves the panel 333 units, every further level up to 8
// another 700, and level 9 the last 249 of the first ten's panel. The two levels after it lie
// 700 apart beyond, so each comes into view where level 9 does.
constexpr std::array<float, Level_Manager::kMapLevels> kSlideTargets = {
    0, -333, -1033, -1733, -2433, -3133, -3833, -4533, -5233, -5482, -6182, -6882};
// Easing by a share of the rest never lands exactly on the target, so a slide counts as finished
// inside this distance, on either side.
constexpr float kArrivedWithin = 10;
// Being per frame, the slide's length in time depends on the frame rate. From 0 to -333 the first
// steps reach -33.3 and then about -63.3, and some 34 steps bring the edge within 10.
constexpr float kSlideShare = 0.1f;  // of the remaining way, per frame
constexpr int kArrowStep = 2;        // levels a press of an arrow moves the view
}  // namespace

void Level_Manager::describe(TypeInfo& t) {
    t.needed("Level_Panel", &Level_Manager::Level_Panel);
    t.field("lft_riht", &Level_Manager::lft_riht);
    t.field("xx", &Level_Manager::xx);
    t.field("yy", &Level_Manager::yy);
    t.field("isBackPressed", &Level_Manager::isBackPressed);
    t.field("isnextpress", &Level_Manager::isnextpress);
    t.field("totalStar_Img", &Level_Manager::totalStar_Img);
    t.needed("starLevel", &Level_Manager::starLevel);
    t.field("SelectedLvl_Obj", &Level_Manager::SelectedLvl_Obj);
    t.needed("Lock_Obj", &Level_Manager::Lock_Obj);
    t.needed("Star_Obj", &Level_Manager::Star_Obj);
    t.needed("LVL_BTN", &Level_Manager::LVL_BTN);
    t.field("Total_Star_TXT", &Level_Manager::Total_Star_TXT);
    t.field("NeedStar_TXT", &Level_Manager::NeedStar_TXT);
    t.field("Star_Slots", &Level_Manager::Star_Slots);
    t.field("Star_Slot_Img", &Level_Manager::Star_Slot_Img);
    t.field("Done_Obj", &Level_Manager::Done_Obj);
    t.field("Lock_TXT", &Level_Manager::Lock_TXT);
    t.field("Achive_Star", &Level_Manager::Achive_Star);

    t.method("starCalculate", &Level_Manager::starCalculate);
    t.method("Unlock_Animation", &Level_Manager::Unlock_Animation);
    t.method("Slide_Left", &Level_Manager::Slide_Left);
    t.method("Slide_Right", &Level_Manager::Slide_Right);
}

float Level_Manager::slideTarget(int level) {
    if (level < 1 || level >= kMapLevels) return 0;
    return kSlideTargets[static_cast<size_t>(level)];
}

void Level_Manager::Start() {
    starCalculate();

    long long stars = 0;
    for (size_t i = 0; i < starLevel.size(); ++i) stars += GameManager::getStarCalculate(static_cast<int>(i));
    Achive_Star = static_cast<int>(std::clamp<long long>(stars, INT_MIN, INT_MAX));
    PrefStore::SetInt(keys::ALL_LVL_STAR, Achive_Star);

    for (int i = 0; i < kNeedStarLevels; ++i) PrefStore::SetInt(keys::lvlNeedStar(i), kNeedStars[i]);
    for (size_t i = 0; i < NeedStar_TXT.size(); ++i)
        if (NeedStar_TXT[i]) NeedStar_TXT[i]->text = NumberFormat::integer(PrefStore::GetInt(keys::lvlNeedStar(static_cast<int>(i))));
}

int Level_Manager::openLevel() {
    const int stored = GameManager::getLevelUnlocked();
    // The upper bound is the game's last level, 11, not the map's 9. Values of 10 and 11 are sound
    // and leave all ten map levels open.
    const int open = std::clamp(stored, 0, kLastLevel);
    // Saved data from elsewhere may hold anything; the map shows the nearest sound value and
    // leaves the saved value alone.
    if (open != stored && !reportedOpenLevel_) {
        reportedOpenLevel_ = true;
        log::error("Level_Manager: the saved \"UnlockedLevel\" " + std::to_string(stored) + " is outside 0 to " +
                   std::to_string(kLastLevel) + "; the map shows " + std::to_string(open));
    }
    return open;
}

void Level_Manager::starCalculate() {
    for (size_t i = 0; i < starLevel.size(); ++i) {
        // A star count with no picture is reported for its level; the other levels still show theirs.
        gameObject().engine().guarded(*this, "starCalculate", [&] {
            const std::string& picture = at(totalStar_Img, GameManager::getStarCalculate(static_cast<int>(i)), *this, "totalStar_Img");
            require(starLevel[i], *this, "starLevel").texture = picture;
        });
    }
    showStarSlots();
    const int open = openLevel();
    // A map laid out for the first ten levels still works: the levels it has no card for are skipped.
    const int cards = static_cast<int>(std::min({Lock_Obj.size(), Star_Obj.size(), LVL_BTN.size()}));
    for (int k = 0; k < std::max(cards, kNeedStarLevels); ++k) {
        const bool locked = k > open;
        require(at(Lock_Obj, k, *this, "Lock_Obj"), *this, "Lock_Obj").SetActive(locked);
        require(at(Star_Obj, k, *this, "Star_Obj"), *this, "Star_Obj").SetActive(!locked);
        require(at(LVL_BTN, k, *this, "LVL_BTN"), *this, "LVL_BTN").interactable = !locked;
        if (SceneObject* done = k < static_cast<int>(Done_Obj.size()) ? Done_Obj[static_cast<size_t>(k)].get() : nullptr)
            done->SetActive(levelProgress::done(k));
        if (Text* why = k < static_cast<int>(Lock_TXT.size()) ? Lock_TXT[static_cast<size_t>(k)].get() : nullptr)
            why->text = locked ? rules::whyLevelLocked(k) : "";
    }
}

void Level_Manager::showStarSlots() {
    if (Star_Slots.empty()) return;
    const std::string& empty = at(Star_Slot_Img, 0, *this, "Star_Slot_Img");
    const std::string& filled = at(Star_Slot_Img, 1, *this, "Star_Slot_Img");
    for (size_t i = 0; i < Star_Slots.size(); ++i) {
        const int level = static_cast<int>(i) / kStarSlots, slot = static_cast<int>(i) % kStarSlots;
        if (RawImage* picture = Star_Slots[i].get()) picture->texture = GameManager::getStarCalculate(level) > slot ? filled : empty;
    }
}

void Level_Manager::Unlock_Animation() { slideTo(GameManager::levelNo); }

void Level_Manager::Slide_Left() { slideTo(std::max(levelInView_ - kArrowStep, 0)); }
void Level_Manager::Slide_Right() { slideTo(std::min(levelInView_ + kArrowStep, kMapLevels - 1)); }

void Level_Manager::slideTo(int level) {
    levelInView_ = level >= 0 && level < kMapLevels ? level : 0;
    isnextpress = true;
    lft_riht = slideTarget(level);
    // The right edge jumps to its final place at once and the left edge catches up in slideStep.
    // For level 1 that is -333 + 5482 = 5149, for level 9 it is 0.
    require(Level_Panel, *this, "Level_Panel").setOffsetMax(Vec2(lft_riht + kPanelOverhang, 0));
}

Routine Level_Manager::Wait_Unlock_Animation() {
    co_await WaitSeconds(0.1);
    const int unlocked = GameManager::getLevelUnlocked();
    if (PrefStore::GetInt(keys::levelAnimation(unlocked)) != 0) co_return;
    PrefStore::SetInt(keys::levelAnimation(unlocked), 1);
    slideTo(unlocked);
}

void Level_Manager::Update() {
    slideStep();
    highlightChosenLevel();
    if (Total_Star_TXT) Total_Star_TXT->text = NumberFormat::integer(PrefStore::GetInt(keys::ALL_LVL_STAR)) + "/" +
                                                NumberFormat::integer(kStarsOnMap);
}

void Level_Manager::slideStep() {
    if (!isnextpress || !Level_Panel) return;
    RectTransform& panel = *Level_Panel;
    const Vec2 left = panel.offsetMin();
    // The check uses the place before this frame's step, and the step below still runs once more,
    // so the panel comes to rest within 9 units of the target.
    if (left.x - kArrivedWithin <= lft_riht && lft_riht <= left.x + kArrivedWithin) {
        isnextpress = false;
        panel.setOffsetMax(Vec2(lft_riht + kPanelOverhang, 0));
    }
    panel.setOffsetMin(Vec2(left.x + (lft_riht - left.x) * kSlideShare, left.y + (0 - left.y) * kSlideShare));
}

void Level_Manager::highlightChosenLevel() {
    const int level = GameManager::levelNo;
    // A map with fewer cards than levels highlights none for a level it lacks.
    if (level < 0 || level >= static_cast<int>(SelectedLvl_Obj.size())) {
        for (const Ref<SceneObject>& o : SelectedLvl_Obj)
            if (o && o->activeSelf()) o->SetActive(false);
        return;
    }
    const Ref<SceneObject>& chosen = SelectedLvl_Obj[static_cast<size_t>(level)];
    // Update comes here each frame, so the list is only walked when the chosen highlight is not
    // yet on; a null entry leaves the others as they are.
    if (!chosen || chosen->activeSelf()) return;
    for (const Ref<SceneObject>& o : SelectedLvl_Obj)
        if (o) o->SetActive(false);
    chosen->SetActive(true);
}

}  // namespace tsim
