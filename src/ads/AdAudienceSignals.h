#pragma once
// Tells the ad network the player's moment, so that it can decide kindly whether to fill: each
// drive's settlement (completed or failed; a demo ride is no drive of the player's), and whether
// the game's clock is stopped (the pause menu, a tutorial's hint). It rides on the persistent
// ad object and asks for nothing itself.
#include "platform/core/Behaviour.h"

namespace tsim {

class AdAudienceSignals : public Behaviour {
    TSIM_TYPE(AdAudienceSignals, Behaviour)
public:
    static void describe(TypeInfo&) {}

    void Start() override;
    void Update() override;

private:
    bool wasPaused_ = false;
};

}  // namespace tsim
