#pragma once
// The two free-coin timers, on the persistent object "SOUND": 30 minutes for the free spin video
// and the shop's free coins, 5 minutes for the free-coin video. The seconds left live in the
// saved data and count down once a second while the game runs; a quit stores the moment, and the
// next launch takes the time away off both timers in its first frame.
#include "platform/core/Behaviour.h"
#include "platform/device/DateTime.h"
#include "platform/store/SavedKey.h"

namespace tsim {

class Counter : public Behaviour {
    TSIM_TYPE(Counter, Behaviour)
public:
    static void describe(TypeInfo& t);

    DateTime CurrentDate;  // the moment of the last catch-up
    // The timers as read at start or after the catch-up (they belong to the run).
    static float timeLeft_Tap10X;  // "FREECOIN_ENABLE_TIME"
    static float FreeCoin_Time;    // "FREECOIN_ENABLE_TIME_2"

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    // Lock the free spin and the shop's free coins for 30 minutes.
    void FreeCoin_Disable();
    // Lock the free-coin video for 5 minutes.
    void FreeCoin_Disable_5_Min();

private:
    void FreeCoin_Wait_Enable();
    void FreeCoin_Wait_Enable_5min();
    Routine Coin_WaitDelay();
    Routine FREE_Coin_WaitDelay_5Min();
    // The catch-up of one timer; returns the seconds left.
    float catchUp(const FloatKey& key, float secondsLeft, double away, float fullLength, void (Counter::*restart)());
};

}  // namespace tsim
