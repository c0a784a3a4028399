#pragma once
// A local ad network that shows the game's own "house ads", for builds without a real network.
//
// It behaves like a remote one: loads take time and are filled by chance (the fill rates and the
// seed come from the settings, so runs repeat exactly), and every event reaches the listeners on
// the main thread in a frame after the call that caused it. An interstitial or rewarded video is
// a full-screen panel with a countdown in unscaled time; the UI draws fullScreenAd() and calls
// close() from the panel's close button. A rewarded video pays only when its countdown ran out;
// its close button works throughout, and closing early forfeits the reward. An interstitial can
// be closed once its countdown is over.
//
// Whether an interstitial is filled follows the settings' interstitial policy, from what the
// network remembers of the player (its play time since the install, drives completed and failed,
// when it last showed one), kept in the saved data under its own keys. A declined request is
// reported as "no fill" and the ad stays loaded for a kinder moment.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/device/AdNetworkClient.h"
#include "platform/device/AdSettings.h"
#include "platform/store/SavedKey.h"

namespace tsim {

struct PrefLimit;

class HouseAdNetwork : public AdNetworkClient {
public:
    struct FullScreenAd {
        AdKind kind = AdKind::Interstitial;
        std::string instanceId;  // empty for the ordinary calls
        double seconds = 0;      // length of the countdown
        double remaining = 0;    // seconds left, counted in unscaled time
        bool rewardEarned = false;
    };

    // `networkReachable` is asked when a load completes; without one the network is always there.
    explicit HouseAdNetwork(AdSettings settings, std::function<bool()> networkReachable = {});

    void validateIntegration() override;
    void init(const std::string& appKey) override;
    bool initialised() const override { return initialised_; }
    int addListener(Listener listener) override;
    void removeListener(int id) override;

    void loadBanner(BannerSize size, BannerPosition position) override;
    void displayBanner() override;
    void hideBanner() override;
    void destroyBanner() override;

    void loadInterstitial() override;
    bool isInterstitialReady() const override;
    void showInterstitial() override;

    bool isRewardedVideoAvailable() const override;
    void showRewardedVideo() override;

    void loadDemandOnlyInterstitial(const std::string& instanceId) override;
    bool isDemandOnlyInterstitialReady(const std::string& instanceId) const override;
    void showDemandOnlyInterstitial(const std::string& instanceId) override;
    void loadDemandOnlyRewardedVideo(const std::string& instanceId) override;
    bool isDemandOnlyRewardedVideoAvailable(const std::string& instanceId) const override;
    void showDemandOnlyRewardedVideo(const std::string& instanceId) override;

    void onApplicationPause(bool paused) override { paused_ = paused; }
    void noteDriveEnded(bool completed) override;
    void noteGamePaused(bool paused) override { gamePaused_ = paused; }
    void frame(uint64_t frameNumber, double unscaledTime) override;

    // What the UI draws and the panel's buttons.
    const FullScreenAd* fullScreenAd() const { return showing_ ? &*showing_ : nullptr; }
    bool canClose() const;
    bool close();
    void click();
    bool bannerVisible() const { return bannerLoaded_ && bannerWanted_ && !showing_; }
    void clickBanner();

    const std::string& appKey() const { return appKey_; }
    const AdAudience& audience();
    // Interstitials opened, and requests the policy declined, since the network was made.
    int interstitialsShown() const { return interstitialsShown_; }
    int interstitialsDeclined() const { return interstitialsDeclined_; }
    // The saved-data keys the network keeps its record of the player under.
    static constexpr FloatKey kPlaySecondsKey{"HOUSE_ADS_PLAY_SECONDS"};
    static constexpr IntKey kCompletedDrivesKey{"HOUSE_ADS_COMPLETED_DRIVES"};
    static constexpr IntKey kFailuresInARowKey{"HOUSE_ADS_FAILURES_IN_A_ROW"};
    static constexpr IntKey kShownInFailureRunKey{"HOUSE_ADS_SHOWN_IN_FAILURE_RUN"};
    static constexpr FloatKey kLastShownAtKey{"HOUSE_ADS_LAST_SHOWN_AT"};
    // What each of them may hold. The game's table of saved keys takes these in with its own (the
    // engine cannot name that table), so the store checks them as it checks every other key.
    static std::vector<PrefLimit> savedLimits();
    const AdSettings& settings() const { return settings_; }

private:
    enum class UnitState { Empty, Loading, Ready };
    struct Unit {
        UnitState state = UnitState::Empty;
        double loadDoneAt = 0;
        uint64_t loadTick = 0;
    };
    struct Queued {
        AdEvent event;
        uint64_t tick;
    };

    uint64_t currentTick() const;
    void queue(AdEvent event);
    void queue(AdKind kind, AdEventType type, const std::string& instanceId);
    void queueFailure(AdKind kind, AdEventType type, const std::string& instanceId, AdErrorCode code);
    void deliverDue();
    void advanceCountdown(double dt);
    void finishDueLoads();
    bool dueNow(const Unit& unit) const;
    void startLoad(Unit& unit);
    bool knownInstance(const std::string& instanceId) const;
    void loadUnit(std::map<std::string, Unit>& units, AdKind kind, const std::string& instanceId);
    void showUnit(std::map<std::string, Unit>& units, AdKind kind, const std::string& instanceId);
    static bool ready(const std::map<std::string, Unit>& units, const std::string& instanceId);
    void startRewardedAutoLoad();
    AdReward reward() const;
    void showInterstitialUnit(const std::string& instanceId);
    void loadAudience();
    void saveAudience() const;

    AdSettings settings_;
    std::function<bool()> networkReachable_;
    SeededRandom random_;
    std::string appKey_;
    bool initialised_ = false;
    bool paused_ = false;
    bool gamePaused_ = false;
    std::optional<AdAudience> audience_;  // read from the saved data, again before each decision
    int interstitialsShown_ = 0;
    int interstitialsDeclined_ = 0;

    Unit banner_;
    bool bannerLoaded_ = false;
    bool bannerWanted_ = false;
    std::map<std::string, Unit> interstitials_;  // "" is the ordinary unit
    std::map<std::string, Unit> rewarded_;       // "" is the ordinary, self-loading unit
    std::optional<double> rewardedRetryAt_;
    std::optional<FullScreenAd> showing_;

    std::deque<Queued> queue_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListenerId_ = 1;
    // The network keeps its own frame count and time, so that a new engine (whose counts start
    // again from 0) neither stalls nor rushes what is under way.
    uint64_t tick_ = 0;               // frame() calls so far
    uint64_t lastEngineFrame_ = 0;    // the engine frame of the last frame() call
    double now_ = 0;                  // unscaled seconds seen so far
    std::optional<double> lastUnscaledTime_;
};

}  // namespace tsim
