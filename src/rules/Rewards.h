#pragma once
// What the player earns between drives: quests and ranks, the daily rewards, the free-coin
// timers, the fortune wheel and the rewards of rewarded videos. Plain values in, plain values
// out; the behaviours that show these call them, and so do the bot and the tests.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tsim::rules {

// ---- quests and ranks ----

inline constexpr int kTrains = 4;
inline constexpr int kQuestsPerTrain = 17;
inline constexpr int kQuestCount = kTrains * kQuestsPerTrain;  // 68
inline constexpr int kRankCount = 10;                           // rows of the ladder, ranks 0..9
inline constexpr int kLastClaimableRank = 8;                    // the dialog opens while the rank is at most this,
                                                                // so ranks 0..8 are paid and row 9 never is

// What a quest counts; each reads one per-train statistic.
enum class QuestKind { Horn, DriveTime, RouteComplete, DriveKm, Accuracy, Coach };

struct Quest {
    int train;           // 1..4
    QuestKind kind;
    float target;        // in the kind's unit: presses, minutes, routes, km, percent, coaches
    int reward;          // coins
    std::string description;
};

// The train (1..4) and kind of quest `index` (0..67); the kinds repeat every 17 quests:
// horn ×3, drive time ×3, routes ×3, km ×2, accuracy ×3, coaches ×3.
int questTrain(int index);
QuestKind questKind(int index);
// The whole list, in the order of the quest screen.
const std::array<Quest, kQuestCount>& quests();

// A quest's progress in its unit from the raw statistic (drive time is kept in seconds and
// counted in minutes).
float questProgress(QuestKind kind, int statistic);
// The "(p/m)" part of a quest line: the progress rounded while short of the target, the target
// itself once reached.
std::string questProgressText(float progress, float target);
// The progress bar's fill, 0..1 (a target of 0 or less counts as reached).
float questFill(float progress, float target);

struct Rank {
    float target;  // claimed quests in total that reach this rank (cumulative)
    int coins;
    int spins;
};
const std::array<Rank, kRankCount>& ranks();
// The rank dialog opens after a claim when the claimed total reaches the current rank's
// target and ranks are left.
bool rankReached(int rankNumber, int claimedTotal, float rankTarget);

// ---- daily rewards ----

inline constexpr int kDailyCycleDays = 7;
// The calendar panel pays 500 × day, the single dialog 250 × day + 250; empty outside 1..7.
std::optional<int> dailyCalendarReward(int day);
std::optional<int> dailyDialogReward(int day);
// The day after a claim of `day`: one more, and day 1 again after day 7.
int nextDailyDay(int day);
// A reward waits when today's weekday name is not the one of the last claim.
bool dailyRewardAvailable(std::string_view today, std::string_view acceptDay, int nextDay);

// ---- free-coin timers ----

inline constexpr float kSpinTimerSeconds = 1800;      // the free spin video and the shop's free coins
inline constexpr float kFreeCoinTimerSeconds = 300;   // the free-coin video
// Seconds left after being away: the time away taken off, never below 0 and never above the
// timer's full length (a clock set back, an exit stamp in the future or out of the timer's
// reach lengthens nothing beyond it).
float timerAfterAway(float secondsLeft, double secondsAway, float fullLength);
// The countdown label: "MM:SS" while time is left, empty otherwise.
std::string timerLabel(float secondsLeft);

// ---- fortune wheel ----

inline constexpr int kWheelSectors = 8;
inline constexpr float kWheelTurnSeconds = 6;
inline constexpr float kWheelFullTurns = 1800;  // five turns of 360 degrees
inline constexpr std::array<float, kWheelSectors> kWheelSectorAngles{45, 90, 135, 180, 225, 270, 315, 360};
// The wheel's target angle for a drawn sector angle: five turns and the angle, turning negative.
float wheelFinalAngle(float sectorAngle);
// Where the wheel rests after a turn: the final angle reduced to one turn, keeping its sign.
float wheelLandingAngle(float finalAngle);
// The smooth start and stop of a turn: 6p^5 - 15p^4 + 10p^3 of the turn's fraction, within 0..1.
float wheelEase(float fraction);
// The prize of a landing angle, by its whole degrees: -45 pays 2000 … -315 pays 500, anything else 300.
int wheelPrize(float landingAngle);

// ---- rewarded videos ----

// What the next rewarded video grants, stored as a float in "WATCH_VIDEO_CALL".
// DoubleCoins pays the finished drive's coins once more; the result popup that asked for it pays
// it, as only it knows the drive.
enum class VideoReward { None = 0, FreeCoins = 1, FreeSpin = 2, FreeCoinsAnyTime = 3, DoubleCoins = 4 };
inline constexpr int kVideoRewardCoins = 1000;

// The free-coin timer a grant locks.
enum class Cooldown { None, FreeCoin5Min, Spin30Min };

struct VideoGrant {
    int coins = 0;
    int spins = 0;
    Cooldown cooldown = Cooldown::None;
};
// The code of a stored value: only exactly 1, 2, 3 or 4 grant anything.
VideoReward videoRewardOf(float stored);
VideoGrant videoGrant(VideoReward reward);

}  // namespace tsim::rules
