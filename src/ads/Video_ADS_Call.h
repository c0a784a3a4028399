#pragma once
// Buttons that ask for a rewarded video: each stores the reward the video will grant, then asks
// the ad manager for one.
#include "platform/core/Behaviour.h"

#include "rules/Rewards.h"

namespace tsim {

// Whether the free-coin timer that a reward's video starts is still running: such a video is not
// offered again until it ends.
bool rewardedVideoLocked(rules::VideoReward reward);

class Video_ADS_Call : public Behaviour {
    TSIM_TYPE(Video_ADS_Call, Behaviour)
public:
    static void describe(TypeInfo& t);

    void Video_To_FreeCoin();          // 1000 coins, then 5 minutes' wait
    void Video_To_FreeSpin();          // a spin, then 30 minutes' wait
    void Video_To_FreeCoin_AnyTime();  // 1000 coins

private:
    static void request(rules::VideoReward reward);
};

}  // namespace tsim
