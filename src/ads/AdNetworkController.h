#pragma once
// The only place that talks to the ad network: starts it with the application key, keeps an
// interstitial loaded, shows the banner, interstitials and rewarded videos, and turns the
// network's "rewarded" report into the ad manager's grant. It lives for the whole run; copies
// placed in later scenes remove themselves.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class AdNetworkClient;
struct AdEvent;

class AdNetworkController : public Behaviour {
    TSIM_TYPE(AdNetworkController, Behaviour)
public:
    static void describe(TypeInfo& t);
    AdNetworkController();
    ~AdNetworkController() override;

    // The key the network is started with: the settings' key unless the scene sets another.
    std::string appKey;
    static const std::string INTERSTITIAL_INSTANCE_ID;
    static const std::string REWARDED_INSTANCE_ID;
    static Ref<AdNetworkController> instance;

    static constexpr double kReloadSeconds = 10;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void Show_Banner_ADS();
    void HideBanner_ADS();
    void LoadInterstitial();
    void ShowInterstitial();
    bool IsRewardVideoAvailable() const;
    void ShowRewardedVideo();
    void ShowAndroidToastMessage(const std::string& message);

private:
    void LoadDemandOnlyInterstitial();
    void ShowDemandOnlyInterstitial();
    void LoadDemandOnlyRewardedVideo();
    void ShowDemandOnlyRewardedVideo();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdShowFailedEvent(const AdEvent& e);
    void RewardedVideoAdClickedEvent(const AdEvent& e);
    void onAdEvent(const AdEvent& e);
    Routine Load_INS_ADS_Every_10sec();

    void stopListening();

    AdNetworkClient* client_ = nullptr;  // the network our listener is on
    int listener_ = 0;                   // its id there, 0 when none
};

}  // namespace tsim
