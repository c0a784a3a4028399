#pragma once
// What an ad network reports back. Every report arrives on the main thread in a later frame than
// the call that caused it.
#include <string>

namespace tsim {

enum class AdKind { Banner, Interstitial, RewardedVideo };

enum class AdEventType {
    LoadSucceeded,        // banner loaded, interstitial ready
    LoadFailed,           // no fill, no network, not initialised, unknown instance
    AvailabilityChanged,  // rewarded video became available or not (see AdEvent::available)
    Opened,               // a full-screen ad covers the game
    ShowFailed,           // a show request found nothing to show
    Clicked,
    Rewarded,             // the player watched a rewarded video to the end
    Closed,               // the full-screen ad is gone
};

enum class AdErrorCode {
    None = 0,
    NotInitialised = 1,
    NoFill = 2,
    NoNetwork = 3,
    NotReady = 4,
    UnknownInstance = 5,
    AlreadyShowing = 6,
};

struct AdError {
    AdErrorCode code = AdErrorCode::None;
    std::string description;
};

struct AdReward {
    std::string placementName;
    std::string rewardName;
    int amount = 0;
};

struct AdEvent {
    AdKind kind = AdKind::Interstitial;
    AdEventType type = AdEventType::LoadSucceeded;
    // Empty for the ordinary calls; the instance id for the demand-only ones.
    std::string instanceId;
    bool available = false;  // AvailabilityChanged only
    AdError error;           // LoadFailed, ShowFailed
    AdReward reward;         // Rewarded, and Clicked on a rewarded video
};

const char* toString(AdKind kind);
const char* toString(AdEventType type);

}  // namespace tsim
