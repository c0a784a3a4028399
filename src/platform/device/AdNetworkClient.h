#pragma once
// The client of an ad network: the operations the ad controller needs and the events it listens
// to. Implementations queue their events and deliver them from frame(), on the main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/device/AdEvent.h"

namespace tsim {

enum class BannerSize { Standard };
enum class BannerPosition { Bottom, Top };

class AdNetworkClient {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdNetworkClient() = default;

    // Diagnostic only: logs what the network finds missing.
    virtual void validateIntegration() = 0;
    // Ads can be requested after this; an invalid key leaves the client uninitialised.
    virtual void init(const std::string& appKey) = 0;
    virtual bool initialised() const = 0;

    // Returns an id for removeListener. A listener must be removed before its owner goes away.
    virtual int addListener(Listener listener) = 0;
    virtual void removeListener(int id) = 0;

    virtual void loadBanner(BannerSize size, BannerPosition position) = 0;
    // Shows the banner now if loaded, or as soon as the load in progress succeeds.
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    // Rewarded videos load by themselves after initialisation and after each show.
    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo() = 0;

    // Demand-only variants: one ad unit per instance id, loaded explicitly.
    virtual void loadDemandOnlyInterstitial(const std::string& instanceId) = 0;
    virtual bool isDemandOnlyInterstitialReady(const std::string& instanceId) const = 0;
    virtual void showDemandOnlyInterstitial(const std::string& instanceId) = 0;
    virtual void loadDemandOnlyRewardedVideo(const std::string& instanceId) = 0;
    virtual bool isDemandOnlyRewardedVideoAvailable(const std::string& instanceId) const = 0;
    virtual void showDemandOnlyRewardedVideo(const std::string& instanceId) = 0;

    // The application's pause and resume, passed on unchanged.
    virtual void onApplicationPause(bool paused) = 0;

    // What the game shares about the player's moment, for a network that fills kindly: a drive
    // ended, completed or failed; the game's clock stopped (the pause menu) or runs again. A
    // network that has no use for them ignores them.
    virtual void noteDriveEnded(bool /*completed*/) {}
    virtual void noteGamePaused(bool /*paused*/) {}

    // Called once per frame from the input phase: finishes what is due and delivers the events
    // queued in earlier frames.
    virtual void frame(uint64_t frameNumber, double unscaledTime) = 0;
};

}  // namespace tsim
