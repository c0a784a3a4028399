#include "app/GameStartup.h"

#include "app/StartClock.h"
#include "economy/OwedRewards.h"
#include "levels/HomeBackdrop.h"
#include "levels/LevelScenes.h"
#include "platform/content/Content.h"
#include "platform/content/FailureScreen.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/device/Toast.h"
#include "platform/store/PrefStore.h"
#include "rules/Ledger.h"
#include "state/GameManager.h"
#include "state/SavedValueLimits.h"

namespace tsim {

GameStartup::GameStartup(Engine& engine, const StartupOptions& options) {
    // A fresh sequence for every start (the first loading tip, the wheel), unless told otherwise.
    engine.setRandom(std::make_unique<SeededRandom>(options.seed.value_or(SeededRandom::clockSeed())));
    Device::loadSettings(options.contentDir + "/settings.json");
    GameManager::configureStorePage(Device::appInfo());
    Ledger::install();            // a wallet the limits correct is booked in the ledger
    SavedValueLimits::install();  // before the store opens: nothing reads a value out of its range

    if (options.keepStore) {
        // The saved data stays as the last run left it.
    } else if (options.memoryStore) {
        PrefStore::useMemory();
    } else if (!options.dataDir.empty()) {
        PrefStore::openFile(options.dataDir + "/prefs.sqlite");
    } else {
        PrefStore::openDefault(Device::appInfo().identifier);
    }
    notice_ = PrefStore::startupNotice();
    if (!notice_.empty()) log::warning(notice_);
    PrefStore::attach(engine);
    // The player hears at once when saving stops and again when it works: the first frame a
    // commit fails, not at the next start.
    PrefStore::setSavingListener([](bool, const std::string& text) { Device::toast().show(text, Toast::kLongSeconds); });
    // A reward shown but not yet paid when the game last stopped is paid now.
    payRewardsOwedAtStart();

    deviceHooks_ = std::make_unique<DeviceFrameHooks>(engine);
    if (!options.clock.empty() && !startClockAt(options.clock))
        log::warning("--clock \"" + options.clock + "\" is not a date and time (YYYY-MM-DD HH:MM[:SS]); the device's clock is used");

    // The menu scenes ("HomeScene", "Loading") from their files, and the level scenes
    // "level0" ... "level11", built from their route files when they load.
    setContentDirectory(options.contentDir);
    registerSceneFolder(engine.scenes());
    HomeBackdrop::registerHomeScene(engine.scenes());
    engine.scenes().setFailureScreen(buildFailureScreen);
    LevelScenes::registerAll(engine.scenes());
    // The menus play the same clips as the levels (the reward pop-ups).
    LevelScenes::loadMedia().log();
}

}  // namespace tsim
