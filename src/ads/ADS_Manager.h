#pragma once
// What the rest of the game calls to show ads: a short delay before each request, and the grant
// of a finished rewarded video by the code stored in "WATCH_VIDEO_CALL". It lives for the whole
// run; copies placed in later scenes remove themselves.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class ADS_Manager : public Behaviour {
    TSIM_TYPE(ADS_Manager, Behaviour)
public:
    static void describe(TypeInfo& t);

    static Ref<ADS_Manager> instance;

    void Awake() override;

    void Show_Banner_ADS();
    void HideBanner_ADS();
    void ShowInterstitial();
    void ShowRewardBasedVideo();
    // The ad network reported a rewarded video as earned.
    void Give_Reward_Method_Call();

    static constexpr double kBannerDelay = 0.1;
    static constexpr double kInterstitialDelay = 0.2;
    static constexpr double kRewardedDelay = 0.1;

private:
    Routine bannerDelay();
    Routine interstitialDelay();
    Routine rewardedDelay();
};

}  // namespace tsim
