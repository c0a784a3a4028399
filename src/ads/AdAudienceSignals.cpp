#include "ads/AdAudienceSignals.h"

#include "driving/DriveOutcome.h"
#include "platform/device/Device.h"
#include "platform/time/Time.h"

namespace tsim {

TSIM_REGISTER(AdAudienceSignals);

void AdAudienceSignals::Start() {
    DriveOutcome::listen(*this, [](const DriveSettlement& settled) {
        if (!settled.demo) Device::ads().noteDriveEnded(settled.completed);
    });
}

void AdAudienceSignals::Update() {
    const bool paused = Time::timeScale() == 0.0f;
    if (paused != wasPaused_) Device::ads().noteGamePaused(paused);
    wasPaused_ = paused;
}

}  // namespace tsim
