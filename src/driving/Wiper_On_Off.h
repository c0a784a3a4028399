#pragma once
// The wiper button: switches the two blades on and off, shows their state on its own image,
// and while they run pays the wiper bonus once for each open wiper window.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class Animation;

class Wiper_On_Off : public Behaviour {
    TSIM_TYPE(Wiper_On_Off, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr int kBonusCoins = 200;
    static constexpr double kPayDelaySeconds = 0.1;
    static constexpr const char* kPopUpText = "COIN  +200";

    static int& wiper_start;  // 1 while the wipers run; 0 when a level's button starts

    Ref<Animation> Wiper1;                // the blades
    Ref<Animation> Wiper2;
    std::vector<std::string> wiper_Img;   // button pictures: 0 off, 1 on
    Ref<Animation> Bonus_Inc_Anim;        // the coin pop-up; may be unset

    void Start() override;
    void Update() override;

    // Bound to the button's click.
    void BT_wiper();
    // Pays the wiper bonus if a window is open; runs every frame while the wipers do.
    void RainBonus();

private:
    Routine payWiperBonus();
};

}  // namespace tsim
