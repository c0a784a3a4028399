/*
 * Shows the inventory tutorial until its stored key is non-zero. Start and Tutorial_Start can both
 * open the overlay, and Complete_Inventory_Demo ends the demonstration for good by storing the
 * key, which BACK_PRESSED also reads before closing dialogs.
 */
#include "frontend/FirstTime_Inventory_Demo.h"

#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/store/PrefStore.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(FirstTime_Inventory_Demo);

void FirstTime_Inventory_Demo::describe(TypeInfo& t) {
    t.field("Tutorial_Obj", &FirstTime_Inventory_Demo::Tutorial_Obj);
    t.method("Tutorial_Start", &FirstTime_Inventory_Demo::Tutorial_Start);
    t.method("Complete_Inventory_Demo", &FirstTime_Inventory_Demo::Complete_Inventory_Demo);
}

bool FirstTime_Inventory_Demo::demoDone() const { return PrefStore::GetInt(keys::FirstTime_Inventory_Demo) != 0; }

void FirstTime_Inventory_Demo::Start() {
    // Only after today's daily reward was taken, so the two overlays never meet.
    const bool rewardTakenToday = PrefStore::GetString(keys::ACCEPT_DAY) == Device::clock().now().weekdayName();
    if (rewardTakenToday && !demoDone() && Tutorial_Obj) Tutorial_Obj->SetActive(true);
}

// Unlike Start, this does not look at the daily reward, so the caller picks the moment.
void FirstTime_Inventory_Demo::Tutorial_Start() {
    if (!demoDone() && Tutorial_Obj) Tutorial_Obj->SetActive(true);
}

// Only stores the key; an overlay already open stays active.
void FirstTime_Inventory_Demo::Complete_Inventory_Demo() { PrefStore::SetInt(keys::FirstTime_Inventory_Demo, 100); }

}  // namespace tsim
