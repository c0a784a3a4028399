#include "state/SavedValueLimits.h"

#include <algorithm>

#include "platform/store/PrefStore.h"
#include "rules/Inventory.h"
#include "rules/Rewards.h"
#include "rules/TrainFigures.h"
#include "state/PrefKeys.h"

namespace tsim {
namespace {

// Wide enough for any play, far from the integer limits, so that adding a payout never overflows.
constexpr int kCoins = 1'000'000'000;
constexpr int kCount = 1'000'000'000;

// What the game itself can put in the keys that pay out, so that no saved value pays more than
// play could have earned. A drive's figures are those of the longest route with every coach.
const rules::TripFigures& longestTrip() {
    static const rules::TripFigures trip =
        rules::tripFigures(rules::kMaxCoaches, static_cast<float>(SavedValueLimits::kLongestRouteKm), SavedValueLimits::kMostBonusPoints);
    return trip;
}
// The wheel's best sector: one prize is owed at a time (the next turn pays the last first).
int largestWheelPrize() {
    int best = 0;
    for (const float angle : rules::kWheelSectorAngles) best = std::max(best, rules::wheelPrize(-angle));
    return best;
}
int largestDailyReward() {
    int best = 0;
    for (int day = 1; day <= rules::kDailyCycleDays; ++day)
        best = std::max({best, rules::dailyCalendarReward(day).value_or(0), rules::dailyDialogReward(day).value_or(0)});
    return best;
}
// The first run's spins, every rank's, and the free-spin videos of many days held unspent.
int mostSpins() {
    int spins = rules::kFirstRunSpins + SavedValueLimits::kVideoSpinsHeld;
    for (const rules::Rank& rank : rules::ranks()) spins += rank.spins;
    return spins;
}
constexpr int kFlag = 100;  // done-flags are written as 100 and tested for non-zero
constexpr int kLastLevel = 11;
constexpr int kTrainFigure = 10'000;  // speed, brake, control and their ceilings
constexpr int kQuests = 68;
constexpr int kStops = 16;            // more than any level has

}  // namespace

std::vector<PrefLimit> SavedValueLimits::all() {
    using L = PrefLimit;
    std::vector<PrefLimit> limits = {
        L::integer(keys::SoundOnOff, 0, 1), L::integer(keys::MusicOnOff, 0, 1),
        L::integer(keys::FirstTimeRun, 0, kFlag), L::integer(keys::FIRST_TIME_INVENTORY, 0, kFlag),
        L::integer(keys::LAST_VERSION_LEVEL_CHK, 0, kFlag), L::integer(keys::FIRST_TIME_VALUES, 0, kFlag),
        L::integer(keys::All_Route_Enable, 0, 1), L::real(keys::RENDER_SCALE, 0, 1),

        L::integer(keys::TOTAL_XP, 0, kCoins), L::integer(keys::TOTAL_SPIN, 0, mostSpins()),
        L::integer(keys::WHEEL_PRIZE_OWED, 0, largestWheelPrize()), L::integer(keys::DAILY_REWARD_OWED, 0, largestDailyReward()),
        L::integer(keys::Total_Borrow_Money, 0, rules::kBankLimit), L::integer(keys::LAST_FUEL_VALUE, 0, longestTrip().fuelPrice),
        L::integer(keys::ROUTE_COMP_OR_NOT_CHK, 0, 1), L::integer(keys::TRAIN_REPAIR, 0, 1),
        L::integer(keys::TRAIN_WASH, 0, 1), L::integer(keys::M_Coachs, 0, rules::kMaxCoaches),
        L::integer(keys::M_Pasengers, 0, longestTrip().passengers), L::integer(keys::M_TicketRate, 0, longestTrip().ticketRate),
        L::integer(keys::M_EarnProfit, 0, longestTrip().earnProfit), L::real(keys::WATCH_VIDEO_CALL, 0, 4),

        L::integer(keys::LEDGER_START, 0, kCoins), L::integer(keys::LEDGER_SUM, -kCoins, kCoins),
        L::integer(keys::LEDGER_ENTRIES, 0, INT32_MAX),

        L::integer(keys::SELECTED_TRAIN, 1, 4),

        L::integer(keys::QUEST_NOTIFY, 0, 1), L::integer(keys::REMAIN_QUEST_CLAIM, 0, kQuests),
        L::integer(keys::RANK_NUMBER, 0, kCount), L::integer(keys::RANK_TARGET, 0, kCount),

        L::integer(keys::UnlockedLevel, 0, kLastLevel), L::integer(keys::LVL_COMPLETE, 0, kLastLevel),
        L::integer(keys::CURRENT_SELECTED_LEVEL, 0, kLastLevel), L::integer(keys::ALL_LVL_STAR, 0, 3 * (kLastLevel + 1)),

        L::integer(keys::SAVE_LAST_STOP, 0, kStops), L::integer(keys::SAVE_LAST_Accuracy, 0, 100),
        L::integer(keys::SAVE_LAST_LVL_EXIT, 0, kLastLevel), L::integer(keys::SAVE_LAST_AI_TRAIN_RUN, 0, kStops),
        L::integer(keys::LAST_SAVE_TIMER, 0, kCount),

        L::integer(keys::TURN_GEAR, 0, 2), L::integer(keys::CROSSING_HORN, 0, 1), L::integer(keys::WIPER_ON_BONUS, 0, 1),
        L::integer(keys::NEXT_LVL_CLICK, 0, 1), L::integer(keys::HOME_BTN_CLICK, 0, 1),
        L::integer(keys::Upgrade_SCR_CLICK, 0, 1),

        L::text(keys::ACCEPT_DAY, 16), L::integer(keys::INC_VALUE, 1, 7), L::integer(keys::TICK_VAL, 0, 7),
        L::integer(keys::FIRSTTIME_SET, 0, kFlag), L::text(keys::EXIT_TIME, 32), L::integer(keys::FOUCUS_SSS, 0, 1),
        L::real(keys::FREECOIN_ENABLE_TIME, 0, 1800), L::real(keys::FREECOIN_ENABLE_TIME_2, 0, 300),
        L::integer(keys::One_Time_SET, 0, kFlag),

        L::integer(keys::CHK_RATE_OPEN_Counting, 0, kCount), L::integer(keys::RATE_CLICK, 0, 1),
        L::integer(keys::backclick, 0, kCount),
    };
    for (const char* key : {keys::FIRST_RT, keys::SECOND_RT, keys::THIRD_RT, keys::FORTH_RT, keys::FIRST_LT,
                            keys::SECOND_LT, keys::THIRD_LT, keys::FORTH_LT})
        limits.push_back(L::integer(key, 0, 1));
    for (const char* key : {keys::First_Tutorial, keys::First_Tutorial_START_TIME, keys::First_Tutorial_TOUCH_SC,
                            keys::First_Tutorial_TURN_NOTIFY, keys::First_Tutorial_Signal_Notify, keys::First_Tutorial_BREAK,
                            keys::First_Tutorial_TURN, keys::First_Tutorial_Signal, keys::First_Tutorial_ACCU_BONUS,
                            keys::First_Tutorial_Rain_BONUS, keys::FirstTime_Inventory_Demo})
        limits.push_back(L::integer(key, 0, kFlag));

    for (int n = 1; n <= 4; ++n) {
        // A train's figures that are no number at all become its first-run figures.
        const rules::TrainFigures& first = rules::firstRunTrain(n);
        limits.push_back(L::integer(keys::trainBuy(n), 0, 1));
        limits.push_back(L::integer(keys::trainSpeed(n), 1, kTrainFigure).orElse(int32_t{first.speed}));
        limits.push_back(L::integer(keys::trainBrake(n), 1, kTrainFigure).orElse(int32_t{first.brake}));
        limits.push_back(L::integer(keys::trainControl(n), 1, kTrainFigure).orElse(int32_t{first.control}));
        for (const std::string& key : {keys::trainSpeedMax(n), keys::trainBrakeMax(n), keys::trainControlMax(n), keys::trainReachTop(n)})
            limits.push_back(L::integer(key, 0, kTrainFigure));
        limits.push_back(L::integer(keys::trainCoach(n), 0, rules::kMaxCoaches).orElse(int32_t{first.coaches}));
        limits.push_back(L::integer(keys::trainCoachMax(n), 0, rules::kMaxCoaches));
        for (const std::string& key : {keys::trainSpeedSlot(n), keys::trainBrakeSlot(n), keys::trainControlSlot(n)})
            limits.push_back(L::real(key, 0, 6));
        limits.push_back(L::real(keys::trainAccuracySlot(n), 0, 100));
        limits.push_back(L::integer(keys::trainQuestMinAccuracy(n), 0, 100));
        for (const std::string& key : {keys::trainQuestHorn(n), keys::trainQuestRouteComplete(n), keys::trainQuestTotalDriveKm(n),
                                       keys::trainQuestTotalDriveSec(n)})
            limits.push_back(L::integer(key, 0, kCount));
        limits.push_back(L::integer(keys::trainQuestTotalCoach(n), 0, rules::kMaxCoaches));
    }
    for (int i = 0; i < keys::kLedgerRing; ++i) limits.push_back(L::text(keys::ledgerLast(i), 160));
    for (int i = 0; i < kQuests; ++i) limits.push_back(L::integer(keys::questAccepet(i), 0, 1));
    for (int i = 0; i <= kLastLevel; ++i) {
        limits.push_back(L::integer(keys::levelTotalStar(i), 0, 3));
        limits.push_back(L::integer(keys::lvlNeedStar(i), 0, 3 * (kLastLevel + 1)));
        limits.push_back(L::integer(keys::levelAnimation(i), 0, 1));
        limits.push_back(L::integer(keys::levelFreeEntry(i), 0, 1));
    }
    return limits;
}

void SavedValueLimits::install() { PrefStore::setLimits(all()); }

}  // namespace tsim
