/*
 * Stores which reward a video is for and then asks for the video, as two separate steps joined
 * only by the saved WATCH_VIDEO_CALL value. The three button methods differ just in the code they
 * pass to request.
 */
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

void Video_ADS_Call::request(float code) {
    // The latest request names the reward: the next earned video grants it.
    PrefStore::SetFloat(keys::WATCH_VIDEO_CALL, code);
    // Comes after the store, so the code is in place before any video can be earned. Without a
    // manager the code stays saved but no video is requested.
    if (ADS_Manager::instance) ADS_Manager::instance->ShowRewardBasedVideo();
}

void Video_ADS_Call::Video_To_FreeCoin() { request(static_cast<float>(rules::VideoReward::FreeCoins)); }
void Video_ADS_Call::Video_To_FreeSpin() { request(static_cast<float>(rules::VideoReward::FreeSpin)); }
void Video_ADS_Call::Video_To_FreeCoin_AnyTime() { request(static_cast<float>(rules::VideoReward::FreeCoinsAnyTime)); }

}  // namespace tsim
