#pragma once
// Buttons that ask for a rewarded video: each stores the reward the video will grant, then asks
// the ad manager for one.
#include "platform/core/Behaviour.h"

namespace tsim {

class Video_ADS_Call : public Behaviour {
    TSIM_TYPE(Video_ADS_Call, Behaviour)
public:
    static void describe(TypeInfo& t);

    void Video_To_FreeCoin();          // 1000 coins, then 5 minutes' wait
    void Video_To_FreeSpin();          // a spin, then 30 minutes' wait
    void Video_To_FreeCoin_AnyTime();  // 1000 coins

private:
    static void request(float code);
};

}  // namespace tsim
