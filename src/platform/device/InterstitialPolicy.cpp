#include "platform/device/InterstitialPolicy.h"

namespace tsim {

FillVerdict InterstitialPolicy::decide(const AdAudience& a, bool gamePaused) const {
    if (noneOnPause && gamePaused) return FillVerdict::GamePaused;
    if (a.completedDrives < firstAfterCompletedDrives) return FillVerdict::FewDrivesYet;
    if (a.playSeconds < quietFirstSeconds) return FillVerdict::FirstMinutes;
    if (a.lastShownAt && a.playSeconds - *a.lastShownAt < minSecondsBetween) return FillVerdict::TooSoonAfterLast;
    if (a.failuresInARow >= 2 && a.shownInFailureRun >= mostPerFailureRun) return FillVerdict::FailingInARow;
    return FillVerdict::Fill;
}

const char* describe(FillVerdict verdict) {
    switch (verdict) {
        case FillVerdict::Fill: return "filled";
        case FillVerdict::FewDrivesYet: return "no fill: too few drives completed yet";
        case FillVerdict::FirstMinutes: return "no fill: the first minutes of play";
        case FillVerdict::TooSoonAfterLast: return "no fill: too soon after the last interstitial";
        case FillVerdict::GamePaused: return "no fill: the game is paused";
        case FillVerdict::FailingInARow: return "no fill: the player is failing drives in a row";
    }
    return "";
}

}  // namespace tsim
