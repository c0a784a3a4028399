#pragma once
// The single daily reward dialog: 250 × the day of the cycle + 250 coins, paid one second after
// the claim with a pop-up. It shares its saved keys with the calendar (Daily_Reward_FREE), so a
// claim in either is seen by both. The dialog it hides is a child of its object, so the payment
// outlives the dialog.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class Animation;
class SceneObject;
class Text;

class Daily_Reward : public Behaviour {
    TSIM_TYPE(Daily_Reward, Behaviour)
public:
    static void describe(TypeInfo& t);
    // Pays the day's coins of a claim cut off by a quit (at start); false when nothing is owed.
    static bool payOwedReward();

    std::string Current_Day;
    std::string Accept_Day;
    int Increse_Val = 1;
    int _xpRewardValue = 1;
    Ref<Text> XP_REWARD_TXT;
    Ref<Text> Get_REWARD_Anim_TXT;
    Ref<Animation> Get_REWARD_Anim;
    Ref<SceneObject> DailyXP_Canvas;  // the dialog
    Ref<SceneObject> FREE_XP_BTN;     // not driven here

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    bool claimedThisVisit_ = false;  // a reward claimed on this screen may still be owed

public:
    void Update() override;
    void BT_RewardAccept();

private:
    Routine payRoutine();
};

}  // namespace tsim
