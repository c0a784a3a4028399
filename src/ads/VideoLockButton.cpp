#include "ads/VideoLockButton.h"

#include "ads/Video_ADS_Call.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace tsim {

TSIM_REGISTER(VideoLockButton);

void VideoLockButton::describe(TypeInfo& t) { t.field("reward", &VideoLockButton::reward); }

void VideoLockButton::Update() {
    const bool locked = rewardedVideoLocked(rules::videoRewardOf(static_cast<float>(reward)));
    if (Button* button = gameObject().GetComponent<Button>()) button->interactable = !locked;
}

}  // namespace tsim
