#pragma once
// The back key of the home scene. On the home screen it opens the exit popup, every third press
// of a cycle the rating popup instead (until the player has rated); elsewhere it closes the
// topmost known dialog, one per press, once the inventory demonstration has been completed.
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class BACK_PRESSED : public Behaviour {
    TSIM_TYPE(BACK_PRESSED, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<SceneObject> Setting_Can;
    Ref<SceneObject> Exit_Can;
    Ref<SceneObject> Upgrade_Can;
    Ref<SceneObject> Info_Can;
    Ref<SceneObject> RequireXP_Can;
    Ref<SceneObject> RequireXP_BUY_Can;
    Ref<SceneObject> Rate_Can;
    Ref<SceneObject> Moregame_Can;
    Ref<SceneObject> Home_Can;  // the home screen itself
    Ref<SceneObject> RouteInfo_Can;
    Ref<SceneObject> NotEnough_Can;
    Ref<SceneObject> Comming_Soon_Can;
    Ref<SceneObject> DailyReward_Can;
    Ref<SceneObject> Bank_info_Can1;
    Ref<SceneObject> Bank_info_Can2;
    Ref<SceneObject> Bank_info_Can3;
    Ref<SceneObject> Freecoin_Video_Can;
    Ref<SceneObject> QuestClaim_Require_Can;
    Ref<SceneObject> QuestClaim_Require_Can2;
    Ref<SceneObject> ReturnFuel_Info_Can;
    Ref<SceneObject> Comp_Last_Route_Can;
    Ref<SceneObject> InventoryCheck_Can;
    Ref<SceneObject> BankLimit_Over_Can;

    void Update() override;

    // The third press of a cycle asks for a rating instead of offering to exit.
    static constexpr int kPressesBeforeRating = 3;

private:
    bool onHomeScreenAlone() const;
    // The dialogs one back press closes, first match first.
    std::vector<const Ref<SceneObject>*> closingOrder() const;
    void clickSound() const;
};

}  // namespace tsim
