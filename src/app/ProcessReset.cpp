#include "app/ProcessReset.h"

#include "driving/DriveOutcome.h"
#include "driving/DriveViews.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/store/PrefStore.h"
#include "rules/Ledger.h"
#include "state/ResetGameState.h"

namespace tsim {

void resetProcess(ProcessReset options) {
    if (!options.keepStore) PrefStore::reset();
    Ledger::setMidPurchaseHook(nullptr);
    resetGameState();
    Device::reset();
    log::setSink(nullptr);
    DriveOutcome::forgetListeners();
    DriveViews::forget();
}

}  // namespace tsim
