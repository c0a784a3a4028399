#pragma once
// The seven-day reward calendar: one claim per change of weekday name, 500 coins × the day of
// the cycle, with a tick on each day already taken.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class ParticleEffect;
class RawImage;
class SceneObject;
class Text;

class Daily_Reward_FREE : public Behaviour {
    TSIM_TYPE(Daily_Reward_FREE, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<Ref<SceneObject>> BT_Selected_Reward;  // today's highlight, per day
    std::vector<Ref<SceneObject>> TICK_IMG;            // the tick of each day
    Ref<SceneObject> RWD_TXT;                          // shown when nothing waits
    Ref<SceneObject> CLIMB_BT;                         // the claim button
    Ref<SceneObject> CLOSE_BT;
    std::vector<Ref<RawImage>> RWD_BOX_BG;             // each day's box
    Ref<ParticleEffect> Coin_Particle;
    Ref<Text> Day_TXT;
    Ref<Text> Reward_Value_TXT;
    std::string Current_Day;
    std::string Accept_Day;
    int Increse_Val = 1;
    int _xpRewardValue = 1;

    void Start() override;
    void Update() override;
    void BT_RewardAccept();

private:
    void showHighlight(int day);
    void showTicks(int days);
};

}  // namespace tsim
