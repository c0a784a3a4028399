#include "ads/AdAudienceSignals.h"

#include "platform/device/Device.h"
#include "platform/time/Time.h"
#include "state/GameManager.h"

namespace tsim {

TSIM_REGISTER(AdAudienceSignals);

void AdAudienceSignals::Update() {
    AdNetworkClient& ads = Device::ads();
    // Every end of a drive, either way, raises the game-over flag once (a new drive lowers it);
    // the drive was completed when the train had passed the route's end by then.
    const bool over = GameManager::isGameOver;
    if (over && !wasOver_) ads.noteDriveEnded(GameManager::isGameCompleted);
    wasOver_ = over;
    const bool paused = Time::timeScale() == 0.0f;
    if (paused != wasPaused_) ads.noteGamePaused(paused);
    wasPaused_ = paused;
}

}  // namespace tsim
