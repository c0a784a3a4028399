#pragma once
// The horn button's bonus: a horn sounded inside an open horn window (at a crossing, signal or
// junction) pays 200 coins once for that window and counts towards the train's horn quest.
#include "platform/core/Behaviour.h"

namespace tsim {

class Animation;

class AccuracyPlus_HornBT : public Behaviour {
    TSIM_TYPE(AccuracyPlus_HornBT, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr int kBonusCoins = 200;
    static constexpr double kPayDelaySeconds = 0.1;  // the coins land as the pop-up starts
    static constexpr const char* kPopUpText = "COIN  +200";

    Ref<Animation> Accuracy_Inc_Anim;  // the coin pop-up; its object carries a text widget

    // Bound to the horn button's click.
    void HornPress_Acuuracy();

private:
    Routine payHornBonus();
};

}  // namespace tsim
