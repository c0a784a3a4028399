#pragma once
// Every key of the saved data, spelled once. Odd spellings ("FOUCUS_SSS", "QUEST_<i>_ACCEPET",
// "M_Pasengers") are the keys' real names: saved data depends on them, so never correct them.
// Patterns take a train number n (1 to 4) or a 0-based level or quest index i, written in
// decimal without leading zeros.
#include <string>

#include "platform/store/LedgerKey.h"

namespace tsim::keys {

namespace detail {
inline std::string trainKey(int n, const char* suffix) { return "TRAIN_" + std::to_string(n) + suffix; }
}  // namespace detail

// ---- settings and version markers ----
inline constexpr char SoundOnOff[] = "SoundOnOff";                          // 0 = sound effects on, 1 = off
inline constexpr char MusicOnOff[] = "MusicOnOff";                          // 0 = music on, 1 = off
inline constexpr char FirstTimeRun[] = "FirstTimeRun";                      // 1 once the first run was recorded
inline constexpr char FIRST_TIME_INVENTORY[] = "FIRST_TIME_INVENTORY";      // non-zero once trains and wallet were seeded
inline constexpr char LAST_VERSION_LEVEL_CHK[] = "LAST_VERSION_LEVEL_CHK";  // non-zero once LVL_COMPLETE was seeded
inline constexpr char FIRST_TIME_VALUES[] = "FIRST_TIME_VALUES";            // read and ignored by the shop
inline constexpr char All_Route_Enable[] = "All_Route_Enable";              // 1 = the route list shows every route
inline constexpr char RENDER_SCALE[] = "RENDER_SCALE";                      // share of the window the 3D scene is drawn at (0.5..1); 0 = chosen from the frame time

// ---- wallet and trip accounting ----
inline constexpr LedgerKey TOTAL_XP{"TOTAL_XP"};                      // the wallet (coins); only the ledger writes it
inline constexpr char TOTAL_SPIN[] = "TOTAL_SPIN";                    // fortune-wheel spins owned
// Coins a reward has shown but not yet paid (the wheel's prize, the day's coins): taken with the spin
// or the day, paid with the reward's animation, or at the next start after a quit in between.
inline constexpr char WHEEL_PRIZE_OWED[] = "WHEEL_PRIZE_OWED";
inline constexpr char DAILY_REWARD_OWED[] = "DAILY_REWARD_OWED";
inline constexpr char Total_Borrow_Money[] = "Total_Borrow_Money";    // outstanding bank loan
inline constexpr char LAST_FUEL_VALUE[] = "LAST_FUEL_VALUE";          // fuel price paid for the current or last drive
inline constexpr char ROUTE_COMP_OR_NOT_CHK[] = "ROUTE_COMP_OR_NOT_CHK";  // 1 while a paid drive is under way
inline constexpr char TRAIN_REPAIR[] = "TRAIN_REPAIR";                // 1 = train repaired
inline constexpr char TRAIN_WASH[] = "TRAIN_WASH";                    // 1 = train washed
inline constexpr char M_Coachs[] = "M_Coachs";                        // coaches taken on the current drive
inline constexpr char M_Pasengers[] = "M_Pasengers";                  // passengers on the current drive
inline constexpr char M_TicketRate[] = "M_TicketRate";                // ticket rate of the current drive
inline constexpr char M_EarnProfit[] = "M_EarnProfit";                // profit announced for the current drive
inline constexpr char WATCH_VIDEO_CALL[] = "WATCH_VIDEO_CALL";        // float: reward code of the next rewarded video

// ---- the purchase ledger: every change of the wallet, kept beside it (src/rules/Ledger.h) ----
inline constexpr LedgerKey LEDGER_START{"LEDGER_START"};      // the wallet the ledger started from
inline constexpr LedgerKey LEDGER_SUM{"LEDGER_SUM"};          // coins of every recorded entry, added up
inline constexpr LedgerKey LEDGER_ENTRIES{"LEDGER_ENTRIES"};  // entries recorded
inline constexpr int kLedgerRing = 8;                       // the last entries kept for diagnosis
inline std::string ledgerLast(int i) { return "LEDGER_LAST_" + std::to_string(i); }  // string: entry number ENTRIES-1 is slot (ENTRIES-1) % kLedgerRing

// ---- trains (n = 1 to 4) ----
inline constexpr char SELECTED_TRAIN[] = "SELECTED_TRAIN";  // train chosen for the next drive
inline std::string trainBuy(int n) { return detail::trainKey(n, "_BUY"); }                      // 1 = owned
inline std::string trainSpeed(int n) { return detail::trainKey(n, "_SPEED"); }                  // top speed
inline std::string trainBrake(int n) { return detail::trainKey(n, "_BRAKE"); }                  // brake rating
inline std::string trainControl(int n) { return detail::trainKey(n, "_CONTROL"); }              // control rating
inline std::string trainCoach(int n) { return detail::trainKey(n, "_COACH"); }                  // coaches owned
inline std::string trainCoachMax(int n) { return detail::trainKey(n, "_COACH_MAX"); }           // most coaches ownable
inline std::string trainSpeedMax(int n) { return detail::trainKey(n, "_SPEED_MAX"); }           // speed ceiling, never written
inline std::string trainBrakeMax(int n) { return detail::trainKey(n, "_BRAKE_MAX"); }           // brake ceiling, never written
inline std::string trainControlMax(int n) { return detail::trainKey(n, "_CONTROL_MAX"); }       // control ceiling, never written
inline std::string trainSpeedSlot(int n) { return detail::trainKey(n, "_SPEED_SLOT"); }         // float: speed upgrades bought
inline std::string trainBrakeSlot(int n) { return detail::trainKey(n, "_BRAKE_SLOT"); }         // float: brake upgrades bought
inline std::string trainControlSlot(int n) { return detail::trainKey(n, "_CONTROL_SLOT"); }     // float: control upgrades bought
inline std::string trainAccuracySlot(int n) { return detail::trainKey(n, "_ACCURACY_SLOT"); }   // float: shown by the shop, never written
inline std::string trainReachTop(int n) { return detail::trainKey(n, "_REACHTOP"); }            // seconds shown on the train card

// ---- quest statistics and ranks (n = the train driven, i = quest row) ----
inline std::string trainQuestHorn(int n) { return detail::trainKey(n, "_Quest_Horn"); }                    // horn bonuses earned
inline std::string trainQuestMinAccuracy(int n) { return detail::trainKey(n, "_Quest_Min_Accuracy"); }     // best final accuracy
inline std::string trainQuestRouteComplete(int n) { return detail::trainKey(n, "_Quest_RouteComplete"); }  // completions that unlocked a level
inline std::string trainQuestTotalDriveKm(int n) { return detail::trainKey(n, "_Quest_TotalDrive_KM"); }   // km of completed drives
inline std::string trainQuestTotalCoach(int n) { return detail::trainKey(n, "_Quest_Total_Coach"); }       // coach count at completion
inline std::string trainQuestTotalDriveSec(int n) { return detail::trainKey(n, "_Quest_Total_Drive_sec"); }  // seconds driven
inline std::string questAccepet(int i) { return "QUEST_" + std::to_string(i) + "_ACCEPET"; }  // 1 = reward of quest i claimed
inline constexpr char QUEST_NOTIFY[] = "QUEST_NOTIFY";              // 1 = an unclaimed finished quest exists
inline constexpr char REMAIN_QUEST_CLAIM[] = "REMAIN_QUEST_CLAIM";  // finished but unclaimed quests
inline constexpr char RANK_NUMBER[] = "RANK_NUMBER";                // current rank index
inline constexpr char RANK_TARGET[] = "RANK_TARGET";                // quests claimed toward the next rank

// ---- level progress (i = 0-based level) ----
inline constexpr char UnlockedLevel[] = "UnlockedLevel";                    // highest open level index
inline constexpr char LVL_COMPLETE[] = "LVL_COMPLETE";                      // highest level index completed
inline constexpr char CURRENT_SELECTED_LEVEL[] = "CURRENT_SELECTED_LEVEL";  // level index to be played
inline constexpr char ALL_LVL_STAR[] = "ALL_LVL_STAR";                      // sum of the levels' stars
inline std::string levelTotalStar(int i) { return "levelNo" + std::to_string(i) + "totalStar"; }    // stars earned on level i
inline std::string lvlNeedStar(int i) { return "LVL_" + std::to_string(i) + "_NeedStar"; }          // stars needed for level i
inline std::string levelAnimation(int i) { return "LEVEL_" + std::to_string(i) + "_ANIMATION"; }    // 1 once level i's slide-in played
inline std::string levelFreeEntry(int i) { return "LEVEL_" + std::to_string(i) + "_FREE_ENTRY"; }   // 1 once entry to level i was bought

// ---- saved stop inside a drive ----
inline constexpr char SAVE_LAST_STOP[] = "SAVE_LAST_STOP";                  // station of the saved stop; 0 = none
inline constexpr char SAVE_LAST_Accuracy[] = "SAVE_LAST_Accuracy";          // accuracy at the saved stop
inline constexpr char SAVE_LAST_LVL_EXIT[] = "SAVE_LAST_LVL_EXIT";          // level index of the saved stop
inline constexpr char SAVE_LAST_AI_TRAIN_RUN[] = "SAVE_LAST_AI_TRAIN_RUN";  // next run of the other trains
inline constexpr char LAST_SAVE_TIMER[] = "LAST_SAVE_TIMER";                // drive clock at the saved stop
inline constexpr char FIRST_RT[] = "FIRST_RT";    // 1 once the first right turn was taken
inline constexpr char SECOND_RT[] = "SECOND_RT";  // second right turn
inline constexpr char THIRD_RT[] = "THIRD_RT";    // third right turn
inline constexpr char FORTH_RT[] = "FORTH_RT";    // fourth right turn
inline constexpr char FIRST_LT[] = "FIRST_LT";    // 1 once the first left turn was taken
inline constexpr char SECOND_LT[] = "SECOND_LT";  // second left turn
inline constexpr char THIRD_LT[] = "THIRD_LT";    // third left turn
inline constexpr char FORTH_LT[] = "FORTH_LT";    // fourth left turn; only ever reset

// ---- short-lived flags of a drive ----
inline constexpr char TURN_GEAR[] = "TURN_GEAR";            // junction lever: 0 none, 1 left, 2 right
inline constexpr char CROSSING_HORN[] = "CROSSING_HORN";    // 1 while a horn bonus zone is open
inline constexpr char WIPER_ON_BONUS[] = "WIPER_ON_BONUS";  // 1 while a wiper bonus zone is open

// ---- scene hand-over flags (1 before a scene change, back to 0 by the reader) ----
inline constexpr char NEXT_LVL_CLICK[] = "NEXT_LVL_CLICK";        // "next" pressed on a result popup
inline constexpr char HOME_BTN_CLICK[] = "HOME_BTN_CLICK";        // "home" pressed inside a level
inline constexpr char Upgrade_SCR_CLICK[] = "Upgrade_SCR_CLICK";  // "upgrade" pressed on a result popup

// ---- daily rewards and timers ----
inline constexpr char ACCEPT_DAY[] = "ACCEPT_DAY";                          // string: weekday of the last daily reward
inline constexpr char INC_VALUE[] = "INC_VALUE";                            // day 1 to 7 of the next daily reward
inline constexpr char TICK_VAL[] = "TICK_VAL";                              // day number last taken
inline constexpr char FIRSTTIME_SET[] = "FIRSTTIME_SET";                    // non-zero once INC_VALUE was seeded
inline constexpr char EXIT_TIME[] = "EXIT_TIME";                            // string: serialised date-time of the last quit
inline constexpr char FOUCUS_SSS[] = "FOUCUS_SSS";                          // 1 = an exit time waits to be consumed
inline constexpr char FREECOIN_ENABLE_TIME[] = "FREECOIN_ENABLE_TIME";      // float: seconds left of the 30-minute cool-down
inline constexpr char FREECOIN_ENABLE_TIME_2[] = "FREECOIN_ENABLE_TIME_2";  // float: seconds left of the 5-minute cool-down
inline constexpr char One_Time_SET[] = "One_Time_SET";                      // non-zero once the timers were initialised

// ---- tutorials and rating prompt ----
inline constexpr char First_Tutorial[] = "First_Tutorial";                            // 100 once the green-light tutorial was shown
inline constexpr char First_Tutorial_START_TIME[] = "First_Tutorial_START_TIME";      // 100 once the tutorial's end started level one
inline constexpr char First_Tutorial_TOUCH_SC[] = "First_Tutorial_TOUCH_SC";          // 100 once the drag-the-screen tutorial was shown
inline constexpr char First_Tutorial_TURN_NOTIFY[] = "First_Tutorial_TURN_NOTIFY";    // 100 once the turn tutorial was shown
inline constexpr char First_Tutorial_Signal_Notify[] = "First_Tutorial_Signal_Notify";  // 100 once the signal tutorial was shown
inline constexpr char First_Tutorial_BREAK[] = "First_Tutorial_BREAK";                // 100 once the brake tutorial was shown
inline constexpr char First_Tutorial_TURN[] = "First_Tutorial_TURN";                  // 100 once the first-junction tutorial was shown
inline constexpr char First_Tutorial_Signal[] = "First_Tutorial_Signal";              // 100 once the other-train signal tutorial was shown
inline constexpr char First_Tutorial_ACCU_BONUS[] = "First_Tutorial_ACCU_BONUS";      // 100 once the horn bonus tutorial was shown
inline constexpr char First_Tutorial_Rain_BONUS[] = "First_Tutorial_Rain_BONUS";      // 100 once the rain bonus tutorial was shown
inline constexpr char FirstTime_Inventory_Demo[] = "FirstTime_Inventory_Demo";        // 100 once the inventory demo was completed
inline constexpr char CHK_RATE_OPEN_Counting[] = "CHK_RATE_OPEN_Counting";            // times the rating popup was shown
inline constexpr char RATE_CLICK[] = "RATE_CLICK";                                    // 1 = never prompt for a rating again
inline constexpr char backclick[] = "backclick";                                      // back-key and rating-prompt counter

}  // namespace tsim::keys
