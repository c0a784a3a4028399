/*
 * Passes the game's ad requests to the network that Device::ads() returns and turns its events
 * back into game actions. Start brings the network up with appKey, registers one listener and asks
 * for a first interstitial; from then on a routine that restarts itself tops the interstitial up.
 * Events arrive in onAdEvent, which drops those of other ad kinds and sends an earned reward on to
 * ADS_Manager. client_ and listener_ change together and record where the listener sits, because
 * its callback holds this object's address and must be removed before the object goes.
 */
#include "ads/AdNetworkController.h"

#include "ads/ADS_Manager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"

namespace tsim {

TSIM_REGISTER(AdNetworkController);

const std::string AdNetworkController::INTERSTITIAL_INSTANCE_ID = "0";
const std::string AdNetworkController::REWARDED_INSTANCE_ID = "0";
Ref<AdNetworkController> AdNetworkController::instance;

void AdNetworkController::describe(TypeInfo& t) {
    t.field("appKey", &AdNetworkController::appKey);
    t.method("Show_Banner_ADS", &AdNetworkController::Show_Banner_ADS);
    t.method("HideBanner_ADS", &AdNetworkController::HideBanner_ADS);
    t.method("LoadInterstitial", &AdNetworkController::LoadInterstitial);
    t.method("ShowInterstitial", &AdNetworkController::ShowInterstitial);
    t.method("ShowRewardedVideo", &AdNetworkController::ShowRewardedVideo);
    t.method("ShowAndroidToastMessage", &AdNetworkController::ShowAndroidToastMessage);
}

// The settings have to be loaded before one of these is built, since the default key is copied
// here; GameStartup reads them before it registers any scene.
AdNetworkController::AdNetworkController() : appKey(Device::appInfo().ads.appKey) {}

AdNetworkController::~AdNetworkController() { stopListening(); }

void AdNetworkController::stopListening() {
    // Only on the network it was added to: a test or the app may have installed another since.
    if (listener_ && client_ == &Device::ads()) client_->removeListener(listener_);
    // Cleared even when nothing was removed, so a second call does nothing. OnDestroy and the
    // destructor can therefore both call this.
    listener_ = 0;
    client_ = nullptr;
}

void AdNetworkController::Awake() {
    DontDestroyOnLoad(&gameObject());
    if (instance && instance.get() != this) {
        Destroy(&gameObject());
        return;
    }
    instance = this;
}

void AdNetworkController::Start() {
    AdNetworkClient& ads = Device::ads();
    ads.validateIntegration();
    ads.init(appKey);
    if (!ads.initialised()) log::warning("AdNetworkController: the ad network did not start with key \"" + appKey + "\"");
    // Start may find an earlier registration. Dropping it first keeps a single listener, as two
    // would each report the same earned video and grant it twice.
    stopListening();
    client_ = &ads;
    listener_ = ads.addListener([this](const AdEvent& e) { onAdEvent(e); });
    ads.loadInterstitial();
    StartRoutine("Load_INS_ADS_Every_10sec", Load_INS_ADS_Every_10sec());
}

void AdNetworkController::OnDestroy() { stopListening(); }

void AdNetworkController::OnApplicationPause(bool paused) { Device::ads().onApplicationPause(paused); }

void AdNetworkController::onAdEvent(const AdEvent& e) {
    // Banner and interstitial events need no answer here: their state is asked for when it
    // matters, as with isInterstitialReady.
    if (e.kind != AdKind::RewardedVideo) return;
    switch (e.type) {
        case AdEventType::Rewarded: RewardedVideoAdRewardedEvent(); break;
        case AdEventType::ShowFailed: RewardedVideoAdShowFailedEvent(e); break;
        case AdEventType::Clicked: RewardedVideoAdClickedEvent(e); break;
        default: break;
    }
}

// One pass waits kReloadSeconds, checks once, then starts the next pass under the same name. Start
// has already asked for an interstitial, so the first check comes 10 seconds later. A pass with no
// connection, or with an ad still waiting, skips the request but keeps the chain going.
Routine AdNetworkController::Load_INS_ADS_Every_10sec() {
    co_await WaitSeconds(kReloadSeconds);
    AdNetworkClient& ads = Device::ads();
    if (Device::network().reachable() && !ads.isInterstitialReady()) ads.loadInterstitial();
    StartRoutine("Load_INS_ADS_Every_10sec", Load_INS_ADS_Every_10sec());
}

void AdNetworkController::Show_Banner_ADS() {
    AdNetworkClient& ads = Device::ads();
    ads.loadBanner(BannerSize::Standard, BannerPosition::Bottom);
    ads.displayBanner();
}

void AdNetworkController::HideBanner_ADS() { Device::ads().hideBanner(); }

void AdNetworkController::LoadInterstitial() { Device::ads().loadInterstitial(); }

// When no ad is ready this call shows nothing and only requests one, which a later call can then
// show.
void AdNetworkController::ShowInterstitial() {
    AdNetworkClient& ads = Device::ads();
    if (ads.isInterstitialReady()) ads.showInterstitial();
    else ads.loadInterstitial();
}

bool AdNetworkController::IsRewardVideoAvailable() const { return Device::ads().isRewardedVideoAvailable(); }

void AdNetworkController::ShowRewardedVideo() {
    // Checked before availability so that an offline player is told to connect, not that there is
    // no video.
    if (!Device::network().reachable()) {
        ShowAndroidToastMessage("Connect to internet");
        return;
    }
    AdNetworkClient& ads = Device::ads();
    if (ads.isRewardedVideoAvailable()) ads.showRewardedVideo();
    else ShowAndroidToastMessage("Video Ad Not Available");
}

void AdNetworkController::ShowAndroidToastMessage(const std::string& message) { Device::toast().show(message); }

void AdNetworkController::LoadDemandOnlyInterstitial() { Device::ads().loadDemandOnlyInterstitial(INTERSTITIAL_INSTANCE_ID); }

// Unlike ShowInterstitial, this does not request a load when the ad is not ready;
// LoadDemandOnlyInterstitial has to be called for that.
void AdNetworkController::ShowDemandOnlyInterstitial() {
    AdNetworkClient& ads = Device::ads();
    if (ads.isDemandOnlyInterstitialReady(INTERSTITIAL_INSTANCE_ID)) ads.showDemandOnlyInterstitial(INTERSTITIAL_INSTANCE_ID);
}

void AdNetworkController::LoadDemandOnlyRewardedVideo() { Device::ads().loadDemandOnlyRewardedVideo(REWARDED_INSTANCE_ID); }

void AdNetworkController::ShowDemandOnlyRewardedVideo() {
    AdNetworkClient& ads = Device::ads();
    if (ads.isDemandOnlyRewardedVideoAvailable(REWARDED_INSTANCE_ID)) ads.showDemandOnlyRewardedVideo(REWARDED_INSTANCE_ID);
}

// The event does not say what was earned. The manager works that out from the code saved when the
// video was requested, and with no manager nothing is granted.
void AdNetworkController::RewardedVideoAdRewardedEvent() {
    if (ADS_Manager::instance) ADS_Manager::instance->Give_Reward_Method_Call();
}

void AdNetworkController::RewardedVideoAdShowFailedEvent(const AdEvent& e) {
    log::info("AdNetworkController: rewarded video show failed: " + std::to_string(static_cast<int>(e.error.code)) + " " +
              e.error.description);
}

void AdNetworkController::RewardedVideoAdClickedEvent(const AdEvent& e) {
    log::info("AdNetworkController: rewarded video clicked: " + e.reward.rewardName);
}

}  // namespace tsim
