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

    std::vector<Ref<SceneObject>> Fill_Star_Obj;  // the three filled stars
    Ref<Button> BT_DoubleXP;                      // the double-coins button (it pulses)

    void OnEnable() override;

    // Shows the stars of the drive's accuracy (the drive's outcome keeps the level's best).
    void Star_Calculation();
    void BT_Double_XP();            // the click; the reward follows when the video completes
    void BT_Double_XP_Completed();  // credits the drive's XP once and doubles it
};

}  // namespace tsim
