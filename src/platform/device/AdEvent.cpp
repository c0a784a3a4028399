/*
 * Gives ad kinds and event types short readable names; the results are string literals, so callers
 * may keep them and must not free them.
 */
#include "platform/device/AdEvent.h"

namespace tsim {

const char* toString(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::RewardedVideo: return "rewarded video";
    }
    // Reached only by a value outside the enumerators; having no default case lets compilers warn
    // about an unnamed one.
    return "?";
}

const char* toString(AdEventType type) {
    switch (type) {
        case AdEventType::LoadSucceeded: return "load succeeded";
        case AdEventType::LoadFailed: return "load failed";
        case AdEventType::AvailabilityChanged: return "availability changed";
        case AdEventType::Opened: return "opened";
        case AdEventType::ShowFailed: return "show failed";
        case AdEventType::Clicked: return "clicked";
        case AdEventType::Rewarded: return "rewarded";
        case AdEventType::Closed: return "closed";
    }
    return "?";
}

}  // namespace tsim
