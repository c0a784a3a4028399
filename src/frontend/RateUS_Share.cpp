/*
 * Answers the buttons that lead out of the game: it opens the store or developer page through
 * Device::links and hands a text to Device::share. Only the rating click leaves a mark in the
 * saved settings.
 */
#include "frontend/RateUS_Share.h"

#include "frontend/GeneralFunctions.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/store/PrefStore.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(RateUS_Share);

void RateUS_Share::describe(TypeInfo& t) {
    t.method("User_RateUS_Click", &RateUS_Share::User_RateUS_Click);
    t.method("User_Share_TextURL", &RateUS_Share::User_Share_TextURL);
    t.method("shareApp", &RateUS_Share::shareApp);
    t.method("User_MoreGame_Click", &RateUS_Share::User_MoreGame_Click);
    t.method("Soundclick", &RateUS_Share::Soundclick);
}

std::string RateUS_Share::shareText() {
    // The language is joined with &, so gameURL has to carry a query already.
    return "Download " + Device::appInfo().productName + " from " + GameManager::gameURL + "&hl=en";
}

void RateUS_Share::User_RateUS_Click() {
    // Without the menu behaviour nothing happens at all: no page opens and RATE_CLICK is not
    // written.
    if (!GeneralFunctions::instance) return;
    GeneralFunctions::instance->buttonSoundOnOff();
    Device::links().open(GameManager::gameURL);
    PrefStore::SetInt(keys::RATE_CLICK, 1);
}

void RateUS_Share::User_Share_TextURL() { shareApp(); }

// The platform's share sheet (a toast where there is none).
void RateUS_Share::shareApp() { Device::share().text(shareText()); }

void RateUS_Share::User_MoreGame_Click() { Device::links().open(Device::appInfo().developerPageAddress()); }

void RateUS_Share::Soundclick() {
    if (GeneralFunctions::instance) GeneralFunctions::instance->buttonSoundOnOff();
}

}  // namespace tsim
