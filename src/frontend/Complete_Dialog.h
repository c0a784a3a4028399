#pragma once
// The completion popup: up to three stars for the drive's accuracy, and the double-coins button.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class Button;
class SceneObject;

class Complete_Dialog : public Behaviour {
    TSIM_TYPE(Complete_Dialog, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr int kSecondStarAccuracy = 60;
    static constexpr int kThirdStarAccuracy = 80;

    std::vector<Ref<SceneObject>> Fill_Star_Obj;  // the three filled stars
    Ref<Button> BT_DoubleXP;                      // the double-coins button (it pulses)

    void OnEnable() override;

    // Shows the stars of the drive's accuracy; they are shown only, never stored.
    void Star_Calculation();
    void BT_Double_XP();            // the click; the reward follows when the video completes
    void BT_Double_XP_Completed();  // credits the drive's XP once and doubles it
};

}  // namespace tsim
