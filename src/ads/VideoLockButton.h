#pragma once
// A rewarded-video button that looks and acts locked while the free-coin timer its reward starts
// is running (the wheel's free spin, say): not interactable, so drawn dimmed.
#include "platform/core/Behaviour.h"

namespace tsim {

class VideoLockButton : public Behaviour {
    TSIM_TYPE(VideoLockButton, Behaviour)
public:
    static void describe(TypeInfo& t);

    int reward = 2;  // the reward code the button asks for (Video_ADS_Call)

    void Update() override;
};

}  // namespace tsim
