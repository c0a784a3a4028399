/*
 * Turns a back press into one action per frame. Update first asks onHomeScreenAlone; if it holds,
 * the press opens the exit or rating popup, chosen by a press count kept in PrefStore. Otherwise
 * the press closes the first open panel in closingOrder, provided the inventory demonstration is
 * done. Both paths end with the click sound, while a press that finds nothing to close stays
 * silent.
 */
#include "frontend/BACK_PRESSED.h"

#include "audio/SoundObject.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/EventSystem.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(BACK_PRESSED);

void BACK_PRESSED::describe(TypeInfo& t) {
    t.field("Setting_Can", &BACK_PRESSED::Setting_Can);
    t.field("Exit_Can", &BACK_PRESSED::Exit_Can);
    t.field("Upgrade_Can", &BACK_PRESSED::Upgrade_Can);
    t.field("Info_Can", &BACK_PRESSED::Info_Can);
    t.field("RequireXP_Can", &BACK_PRESSED::RequireXP_Can);
    t.field("RequireXP_BUY_Can", &BACK_PRESSED::RequireXP_BUY_Can);
    t.field("Rate_Can", &BACK_PRESSED::Rate_Can);
    t.field("Moregame_Can", &BACK_PRESSED::Moregame_Can);
    t.field("Home_Can", &BACK_PRESSED::Home_Can);
    t.field("RouteInfo_Can", &BACK_PRESSED::RouteInfo_Can);
    t.field("NotEnough_Can", &BACK_PRESSED::NotEnough_Can);
    t.field("Comming_Soon_Can", &BACK_PRESSED::Comming_Soon_Can);
    t.field("DailyReward_Can", &BACK_PRESSED::DailyReward_Can);
    t.field("Bank_info_Can1", &BACK_PRESSED::Bank_info_Can1);
    t.field("Bank_info_Can2", &BACK_PRESSED::Bank_info_Can2);
    t.field("Bank_info_Can3", &BACK_PRESSED::Bank_info_Can3);
    t.field("Freecoin_Video_Can", &BACK_PRESSED::Freecoin_Video_Can);
    t.field("QuestClaim_Require_Can", &BACK_PRESSED::QuestClaim_Require_Can);
    t.field("QuestClaim_Require_Can2", &BACK_PRESSED::QuestClaim_Require_Can2);
    t.field("ReturnFuel_Info_Can", &BACK_PRESSED::ReturnFuel_Info_Can);
    t.field("Comp_Last_Route_Can", &BACK_PRESSED::Comp_Last_Route_Can);
    t.field("InventoryCheck_Can", &BACK_PRESSED::InventoryCheck_Can);
    t.field("BankLimit_Over_Can", &BACK_PRESSED::BankLimit_Over_Can);
}

namespace {

// A panel the scene did not set counts as closed.
bool shown(const Ref<SceneObject>& panel) { return panel && panel->activeInHierarchy(); }

void show(const Ref<SceneObject>& panel) {
    if (panel) panel->SetActive(true);
}

}  // namespace

// True when the home screen is visible and none of the six panels below is. While one of them is
// open, Update goes on to the closing list instead of stacking another popup on it.
bool BACK_PRESSED::onHomeScreenAlone() const {
    if (!shown(Home_Can)) return false;
    // The exit popup and the daily reward are never closed by the back key, and the other
    // dialogs of this list must be closed first.
    for (const Ref<SceneObject>* over :
         {&Exit_Can, &Setting_Can, &Moregame_Can, &Rate_Can, &ReturnFuel_Info_Can, &DailyReward_Can})
        if (shown(*over)) return false;
    return true;
}

// The order decides which of several open panels goes first: with NotEnough_Can and Upgrade_Can
// both open, the first press closes NotEnough_Can and the second Upgrade_Can. The pointers refer
// to this object's own fields, so the list must not outlive it.
std::vector<const Ref<SceneObject>*> BACK_PRESSED::closingOrder() const {
    return {&NotEnough_Can,      &Comming_Soon_Can,  &BankLimit_Over_Can,     &Upgrade_Can,
            &ReturnFuel_Info_Can, &Info_Can,         &Comp_Last_Route_Can,    &RequireXP_Can,
            &RequireXP_BUY_Can,  &Setting_Can,       &Rate_Can,               &Moregame_Can,
            &RouteInfo_Can,      &Bank_info_Can1,    &Bank_info_Can2,         &Bank_info_Can3,
            &Freecoin_Video_Can, &QuestClaim_Require_Can, &QuestClaim_Require_Can2, &InventoryCheck_Can};
}

void BACK_PRESSED::Update() {
    const EventSystem* events = EventSystem::find(gameObject().engine());
    const bool backDown = events && events->backPressedThisFrame();
    if (!backDown) return;

    if (onHomeScreenAlone()) {
        // The count starts at 1 when nothing is stored. Presses 1 and 2 open the exit popup and
        // store 2 and 3; at 3 the rating popup opens and the count returns to 1.
        const int presses = PrefStore::GetInt(keys::backclick, 1);
        // Once RATE_CLICK is non-zero the exit popup opens whatever the count is.
        if (presses < kPressesBeforeRating || PrefStore::GetInt(keys::RATE_CLICK, 0) != 0) {
            PrefStore::SetInt(keys::backclick, presses + 1);
            show(Exit_Can);
        } else {
            PrefStore::SetInt(keys::backclick, 1);
            show(Rate_Can);
        }
        clickSound();
        // Ends here so that the same press cannot also close a panel from the list below.
        return;
    }

    // Dialogs stay until the player has been through the inventory demonstration.
    if (PrefStore::GetInt(keys::FirstTime_Inventory_Demo) == 0) return;

    for (const Ref<SceneObject>* panel : closingOrder()) {
        if (!shown(*panel)) continue;
        (*panel)->SetActive(false);
        clickSound();
        return;
    }
}

void BACK_PRESSED::clickSound() const {
    if (Sound_Manager* sound = activeSoundManager()) sound->BT_CLICK_Sound();
}

}  // namespace tsim
