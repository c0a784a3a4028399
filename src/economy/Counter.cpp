#include "economy/Counter.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/store/PrefStore.h"
#include "rules/Rewards.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Counter);

float Counter::timeLeft_Tap10X = 0;
float Counter::FreeCoin_Time = 0;

namespace {

// One second off the timer while any is left; the routine ends at 0.
Routine countDown(FloatKey key) {
    while (true) {
        co_await WaitSeconds(1);
        const float left = PrefStore::GetFloat(key);
        if (left <= 0) co_return;
        PrefStore::SetFloat(key, left - 1);
    }
}

}  // namespace

void Counter::describe(TypeInfo& t) {
    t.method("FreeCoin_Disable", &Counter::FreeCoin_Disable);
    t.method("FreeCoin_Disable_5_Min", &Counter::FreeCoin_Disable_5_Min);
}

void Counter::Start() {
    // On the first run the quit flag is set to 0, so no catch-up is tried against an exit time
    // that was never saved.
    if (PrefStore::GetInt(keys::One_Time_SET) == 0) {
        PrefStore::SetFloat(keys::FREECOIN_ENABLE_TIME, 0);
        PrefStore::SetInt(keys::FOUCUS_SSS, 0);
        PrefStore::SetInt(keys::One_Time_SET, 1);
    }
    timeLeft_Tap10X = PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME);
    FreeCoin_Time = PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME_2);
    if (PrefStore::GetInt(keys::FOUCUS_SSS) != 0) return;  // the first frame catches up
    if (timeLeft_Tap10X > 0) FreeCoin_Wait_Enable();
    else PrefStore::SetFloat(keys::FREECOIN_ENABLE_TIME, 0);
    if (FreeCoin_Time > 0) FreeCoin_Wait_Enable_5min();
    else PrefStore::SetFloat(keys::FREECOIN_ENABLE_TIME_2, 0);
}

void Counter::OnApplicationQuit() {
    // If the game quits before a pending catch-up has run, the older stamp is kept, so the earlier
    // absence is still counted next time.
    if (PrefStore::GetInt(keys::FOUCUS_SSS) == 0)
        PrefStore::SetString(keys::EXIT_TIME, Device::clock().now().serialisedText());
    PrefStore::SetInt(keys::FOUCUS_SSS, 1);
}

void Counter::Update() {
    if (PrefStore::GetInt(keys::FOUCUS_SSS) != 1) return;
    // Cleared at once, so the catch-up happens in one frame only.
    PrefStore::SetInt(keys::FOUCUS_SSS, 0);
    const Clock& clock = Device::clock();
    CurrentDate = clock.now();
    // A stamp that does not read back counts as no time away: the timers go on from where they
    // stood rather than being unlocked or lengthened by a guess.
    double away = 0;
    const std::string stamp = PrefStore::GetString(keys::EXIT_TIME);
    if (const auto exit = clock.fromSerialised(stamp))
        away = DateTime::secondsBetween(*exit, CurrentDate);
    else
        log::warning("Counter: the saved exit time \"" + stamp + "\" is not a time stamp; no time away is counted");
    timeLeft_Tap10X = catchUp(keys::FREECOIN_ENABLE_TIME, timeLeft_Tap10X, away, rules::kSpinTimerSeconds,
                              &Counter::FreeCoin_Wait_Enable);
    FreeCoin_Time = catchUp(keys::FREECOIN_ENABLE_TIME_2, FreeCoin_Time, away, rules::kFreeCoinTimerSeconds,
                            &Counter::FreeCoin_Wait_Enable_5min);
}

float Counter::catchUp(const FloatKey& key, float secondsLeft, double away, float fullLength, void (Counter::*restart)()) {
    if (!(secondsLeft > 0)) return secondsLeft;
    const float left = rules::timerAfterAway(secondsLeft, away, fullLength);
    PrefStore::SetFloat(key, left);
    if (left > 0) (this->*restart)();
    return left;
}

void Counter::FreeCoin_Disable() {
    // The full length is saved before the routine starts, because the routine reads its time from
    // the store.
    PrefStore::SetFloat(keys::FREECOIN_ENABLE_TIME, rules::kSpinTimerSeconds);
    FreeCoin_Wait_Enable();
}

void Counter::FreeCoin_Disable_5_Min() {
    PrefStore::SetFloat(keys::FREECOIN_ENABLE_TIME_2, rules::kFreeCoinTimerSeconds);
    FreeCoin_Wait_Enable_5min();
}

void Counter::FreeCoin_Wait_Enable() {
    // Without the stop, a second lock could leave two countdowns on one key, taking two seconds
    // off per second.
    StopRoutine("Coin_WaitDelay");
    StartRoutine("Coin_WaitDelay", Coin_WaitDelay());
}

void Counter::FreeCoin_Wait_Enable_5min() {
    StopRoutine("FREE_Coin_WaitDelay_5Min");
    StartRoutine("FREE_Coin_WaitDelay_5Min", FREE_Coin_WaitDelay_5Min());
}

// The timers share one countdown body but run under separate routine names, so restarting one
// leaves the other alone.
Routine Counter::Coin_WaitDelay() { return countDown(keys::FREECOIN_ENABLE_TIME); }
Routine Counter::FREE_Coin_WaitDelay_5Min() { return countDown(keys::FREECOIN_ENABLE_TIME_2); }

}  // namespace tsim
