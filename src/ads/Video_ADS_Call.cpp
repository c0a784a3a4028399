#include "ads/Video_ADS_Call.h"

#include "ads/ADS_Manager.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "rules/Rewards.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Video_ADS_Call);

void Video_ADS_Call::describe(TypeInfo& t) {
    t.method("Video_To_FreeCoin", &Video_ADS_Call::Video_To_FreeCoin);
    t.method("Video_To_FreeSpin", &Video_ADS_Call::Video_To_FreeSpin);
    t.method("Video_To_FreeCoin_AnyTime", &Video_ADS_Call::Video_To_FreeCoin_AnyTime);
}

bool rewardedVideoLocked(rules::VideoReward reward) {
    switch (rules::videoGrant(reward).cooldown) {
        case rules::Cooldown::FreeCoin5Min: return PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME_2) > 0.0f;
        case rules::Cooldown::Spin30Min: return PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME) > 0.0f;
        case rules::Cooldown::None: break;
    }
    return false;
}

void Video_ADS_Call::request(rules::VideoReward reward) {
    // A press that reaches a locked button anyway (its look a frame behind) asks for nothing.
    if (rewardedVideoLocked(reward)) return;
    // The latest request names the reward: the next earned video grants it.
    PrefStore::SetFloat(keys::WATCH_VIDEO_CALL, static_cast<float>(reward));
    if (ADS_Manager::instance) ADS_Manager::instance->ShowRewardBasedVideo();
}

void Video_ADS_Call::Video_To_FreeCoin() { request(rules::VideoReward::FreeCoins); }
void Video_ADS_Call::Video_To_FreeSpin() { request(rules::VideoReward::FreeSpin); }
void Video_ADS_Call::Video_To_FreeCoin_AnyTime() { request(rules::VideoReward::FreeCoinsAnyTime); }

}  // namespace tsim
