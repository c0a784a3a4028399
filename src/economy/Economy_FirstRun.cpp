#include "economy/Economy_FirstRun.h"

#include "economy/Engine_UPGRADE.h"
#include "economy/Route_Select_Inventory.h"

namespace tsim {

TSIM_REGISTER(Economy_FirstRun);

void Economy_FirstRun::describe(TypeInfo&) {}

void Economy_FirstRun::Awake() {
    Route_Select_Inventory::seedFirstRun();
    Engine_UPGRADE::openLevels();
}

}  // namespace tsim
