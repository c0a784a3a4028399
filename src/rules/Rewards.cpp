#include "rules/Rewards.h"

#include <algorithm>
#include <cmath>

#include "platform/text/NumberFormat.h"

namespace tsim::rules {

// ---- quests and ranks ----

namespace {

// The kind of each of a train's 17 quests, in screen order.
constexpr std::array<QuestKind, kQuestsPerTrain> kKindOfSlot{
    QuestKind::Horn,          QuestKind::Horn,          QuestKind::Horn,
    QuestKind::DriveTime,     QuestKind::DriveTime,     QuestKind::DriveTime,
    QuestKind::RouteComplete, QuestKind::RouteComplete, QuestKind::RouteComplete,
    QuestKind::DriveKm,       QuestKind::DriveKm,
    QuestKind::Accuracy,      QuestKind::Accuracy,      QuestKind::Accuracy,
    QuestKind::Coach,         QuestKind::Coach,         QuestKind::Coach,
};

// Targets per train (rows) and slot. Each train drives three levels of the twelve, so its
// quests ask for what those three routes give: the km targets follow the group's route lengths
// (126, 226, 236 and 312 km over its three levels) and the coach targets start above the coaches
// the train comes with (2, 4, 5, 6). A "new route" is a completion that opens a further level;
// the home screen opens the first ten at once, so only the last train's drives on levels 9 and
// 10 ever open one: its route quests ask for up to two, and the other trains' route slots are
// welcome gifts, claimable from the start.
constexpr float kTargets[kTrains][kQuestsPerTrain] = {
    {3, 8, 15, 5, 15, 30, 0, 0, 0, 50, 120, 60, 80, 95, 3, 5, 8},
    {4, 10, 20, 8, 20, 40, 0, 0, 0, 80, 200, 65, 85, 95, 5, 6, 8},
    {5, 12, 25, 10, 25, 50, 0, 0, 0, 90, 220, 70, 85, 97, 6, 7, 8},
    {6, 15, 30, 12, 30, 60, 0, 1, 2, 120, 300, 75, 90, 98, 7, 8, 8},
};

constexpr const char* kTrainNames[kTrains] = {"Shatabdi", "Duronto", "Garib Rath", "Rajdhani"};
constexpr const char* kWelcomeGifts[3] = {"Welcome aboard the ", "A gift from the crew of the ", "A season ticket for the "};

// Coins of the easy, middle and hard quest of a kind, times the train's number: the later
// trains' quests pay more, as their drives cost more fuel.
constexpr int kTierCoins[3] = {150, 300, 600};
// Distance has two quests per train, so its first one already pays the middle amount.
constexpr int kKmTierCoins[2] = {300, 600};

// Counts the slots of the same kind directly before this one, so quests of a kind must stay next
// to each other. Slot 13 finds 12 and 11 and gets tier 2; a fourth quest of one kind would index
// past the coin tables.
int tierOfSlot(int slot) {
    int tier = 0;
    for (int s = slot - 1; s >= 0 && kKindOfSlot[s] == kKindOfSlot[slot]; --s) ++tier;
    return tier;
}

std::string wholeText(float v) { return NumberFormat::general(v); }

std::string describeQuest(int train, int tier, QuestKind kind, float target) {
    const std::string n = wholeText(target);
    if (kind == QuestKind::RouteComplete && target <= 0) return kWelcomeGifts[tier] + std::string(kTrainNames[train - 1]);
    switch (kind) {
        case QuestKind::Horn: return "Sound the horn at " + n + " crossings";
        case QuestKind::DriveTime: return "Drive for " + n + " minutes";
        case QuestKind::RouteComplete: return "Complete " + n + (target == 1 ? " new route" : " new routes");
        case QuestKind::DriveKm: return "Drive " + n + " km";
        case QuestKind::Accuracy: return "Finish with " + n + "% accuracy";
        case QuestKind::Coach: return "Own " + n + " coaches";
    }
    return "";
}

std::array<Quest, kQuestCount> buildQuests() {
    std::array<Quest, kQuestCount> list{};
    for (int i = 0; i < kQuestCount; ++i) {
        const int train = questTrain(i);
        const int slot = i % kQuestsPerTrain;
        const QuestKind kind = kKindOfSlot[slot];
        const float target = kTargets[train - 1][slot];
        const int tier = tierOfSlot(slot);
        const int coins = (kind == QuestKind::DriveKm ? kKmTierCoins[tier] : kTierCoins[tier]) * train;
        list[i] = Quest{train, kind, target, coins, describeQuest(train, tier, kind, target)};
    }
    return list;
}

}  // namespace

// An index out of range reads as the nearest quest: -5 gives train 1 and 99 gives train 4.
int questTrain(int index) { return std::clamp(index, 0, kQuestCount - 1) / kQuestsPerTrain + 1; }

QuestKind questKind(int index) { return kKindOfSlot[std::clamp(index, 0, kQuestCount - 1) % kQuestsPerTrain]; }

// Built on the first call and kept until the program ends, so callers may hold references into it.
const std::array<Quest, kQuestCount>& quests() {
    static const std::array<Quest, kQuestCount> list = buildQuests();
    return list;
}

// Drive time keeps its fraction, so 90 seconds count as 1.5 minutes.
float questProgress(QuestKind kind, int statistic) {
    if (kind == QuestKind::DriveTime) return static_cast<float>(statistic) / 60.0f;
    return static_cast<float>(statistic);
}

// Progress beyond the target is not shown: 12 of 8 reads "(8/8)".
std::string questProgressText(float progress, float target) {
    const std::string shown = progress < target ? NumberFormat::whole(progress) : NumberFormat::general(target);
    return "(" + shown + "/" + NumberFormat::general(target) + ")";
}

float questFill(float progress, float target) {
    // Written as a negated test so that a target that is not a number also counts as reached, and
    // the division below never sees zero.
    if (!(target > 0)) return 1.0f;
    if (!std::isfinite(progress)) return 0.0f;
    return std::clamp(progress / target, 0.0f, 1.0f);
}

const std::array<Rank, kRankCount>& ranks() {
    // Cumulative claimed quests, spread so that a player who claims what each level brings rises
    // about one rank per level; the last rank that is paid takes all 68. The dialog opens only
    // up to rank 8, so the tenth row is never paid: it is what the panel shows once every rank
    // has been taken, and it pays nothing.
    static const std::array<Rank, kRankCount> list{{
        {3, 1000, 1},
        {7, 1500, 1},
        {12, 2000, 1},
        {18, 2500, 2},
        {25, 3000, 2},
        {33, 4000, 2},
        {42, 5000, 3},
        {52, 6000, 3},
        {68, 10000, 5},
        {68, 0, 0},
    }};
    return list;
}

bool rankReached(int rankNumber, int claimedTotal, float rankTarget) {
    return rankTarget <= static_cast<float>(claimedTotal) && rankNumber <= kLastClaimableRank;
}

// ---- daily rewards ----

std::optional<int> dailyCalendarReward(int day) {
    if (day < 1 || day > kDailyCycleDays) return std::nullopt;
    return 500 * day;
}

// Day 1 pays 500 in both variants, but day 7 pays 2000 here and 3500 in the calendar.
std::optional<int> dailyDialogReward(int day) {
    if (day < 1 || day > kDailyCycleDays) return std::nullopt;
    return 250 * day + 250;
}

// A day above 7 also wraps to 1, which brings a damaged value back into the cycle.
int nextDailyDay(int day) { return day >= kDailyCycleDays ? 1 : day + 1; }

// The names are compared just for equality, and a nextDay of 0 or less holds the reward back
// whatever the weekday.
bool dailyRewardAvailable(std::string_view today, std::string_view acceptDay, int nextDay) {
    return today != acceptDay && nextDay > 0;
}

// ---- free-coin timers ----

float timerAfterAway(float secondsLeft, double secondsAway, float fullLength) {
    // A remaining time that is not finite ends the timer, while a time away that is not finite
    // counts as no time away.
    if (!std::isfinite(secondsLeft) || !(fullLength > 0)) return 0.0f;
    const double away = std::isfinite(secondsAway) ? std::trunc(secondsAway) : 0.0;
    // The subtraction is done in double, where a long absence keeps its whole seconds. With 120
    // left, 45.9 seconds away leave 75; an absence of -1000 would give 1120 and is cut to
    // fullLength.
    const double left = static_cast<double>(secondsLeft) - away;
    return static_cast<float>(std::clamp(left, 0.0, static_cast<double>(fullLength)));
}

std::string timerLabel(float secondsLeft) {
    if (!(secondsLeft > 0)) return "";
    return NumberFormat::countdownMinutesSeconds(secondsLeft);
}

// ---- fortune wheel ----

float wheelFinalAngle(float sectorAngle) { return -(sectorAngle + kWheelFullTurns); }

// fmod keeps the sign of its first argument, which the negative angles in wheelPrize rely on:
// sector 45 ends at -1845 and rests at -45. Sector 360 rests at zero and so gets the fallback
// prize.
float wheelLandingAngle(float finalAngle) { return std::fmod(finalAngle, 360.0f); }

// Halfway through the turn p = 0.5 gives 0.125 × 4 = 0.5. The outer clamp keeps float rounding
// from pushing the result past either end.
float wheelEase(float fraction) {
    const float p = std::clamp(std::isfinite(fraction) ? fraction : 0.0f, 0.0f, 1.0f);
    return std::clamp(p * p * p * (p * (6 * p - 15) + 10), 0.0f, 1.0f);
}

int wheelPrize(float landingAngle) {
    struct Row {
        int angle;
        int prize;
    };
    static constexpr Row kPrizes[] = {{-45, 2000}, {-90, 1800}, {-135, 1400}, {-180, 1200},
                                      {-225, 1000}, {-270, 800}, {-315, 500}};
    // Must come before the cast, since converting a NaN or an infinity to int is undefined.
    if (!std::isfinite(landingAngle)) return 300;
    // Cutting toward zero accepts -45.9 as -45, but -44.9 becomes -44 and falls to 300. A positive
    // 45 matches no row either.
    const int whole = static_cast<int>(std::trunc(landingAngle));
    for (const Row& r : kPrizes)
        if (r.angle == whole) return r.prize;
    return 300;
}

// ---- rewarded videos ----

VideoReward videoRewardOf(float stored) {
    if (stored == 1.0f) return VideoReward::FreeCoins;
    if (stored == 2.0f) return VideoReward::FreeSpin;
    if (stored == 3.0f) return VideoReward::FreeCoinsAnyTime;
    if (stored == 4.0f) return VideoReward::DoubleCoins;
    return VideoReward::None;
}

VideoGrant videoGrant(VideoReward reward) {
    switch (reward) {
        case VideoReward::FreeCoins: return {kVideoRewardCoins, 0, Cooldown::FreeCoin5Min};
        case VideoReward::FreeSpin: return {0, 1, Cooldown::Spin30Min};
        case VideoReward::FreeCoinsAnyTime: return {kVideoRewardCoins, 0, Cooldown::None};
        case VideoReward::DoubleCoins:
        case VideoReward::None: break;
    }
    return {};
}

}  // namespace tsim::rules
