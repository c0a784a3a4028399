#pragma once
// How the local house-ad network behaves: the application key it is started with, how often a
// request is filled, how long loads and ads take, and the seed that makes fills repeatable.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/InterstitialPolicy.h"

namespace tsim {

struct AdSettings {
    // The one fallback for the application key; content/settings.json normally sets it.
    static constexpr const char* kDefaultAppKey = "5fa2c91e";

    std::string appKey = kDefaultAppKey;
    // Chance, 0 to 1, that a load request is filled.
    double bannerFill = 1.0;
    double interstitialFill = 1.0;
    double rewardedFill = 1.0;
    // Time a load takes, in unscaled seconds (a result always arrives in a later frame).
    double loadSeconds = 1.0;
    // Wait before the network tries again to have a rewarded video available after no fill.
    double retrySeconds = 10.0;
    // Countdown of the full-screen panels, in unscaled seconds.
    double interstitialSeconds = 5.0;
    double rewardedSeconds = 15.0;
    uint64_t seed = 1;
    // Instance ids the demand-only calls accept.
    std::vector<std::string> demandOnlyInstances{"0"};
    // When an interstitial request is filled at all.
    InterstitialPolicy interstitialPolicy;

    // 1 to 64 ASCII letters or digits.
    static bool validAppKey(const std::string& key);
};

}  // namespace tsim
