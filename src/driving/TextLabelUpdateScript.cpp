#include "driving/TextLabelUpdateScript.h"

#include <array>

#include "driving/GamePlayManager.h"
#include "driving/Station_Distance_Count.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "rules/TrainFigures.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(TextLabelUpdateScript);

namespace {

using GM = GameManager;
using Shown = std::optional<std::string>;

std::string num(long long v) { return NumberFormat::integer(v); }

// A minimum of 20 and a maximum of 60 read "20-60".
std::string band(int min, int max) { return num(min) + "-" + num(max); }

// The train that runs each group of three levels.
Shown trainName() {
    constexpr int kLevelsPerGroup = 3;
    if (GM::levelNo < 0 || GM::levelNo >= kLevelsPerGroup * rules::kLastTrain) return std::nullopt;
    return rules::trainName(rules::trainOfLevel(GM::levelNo));
}

}  // namespace

const LabelTable& TextLabelUpdateScript::labels() {
    // Built on the first call and kept until the program ends, so row pointers that labels hold on
    // to stay valid.
    static const LabelTable table({
        {"SpeedLimitTxt", []() -> Shown { return band(GM::speedLimit_Min, GM::speedLimit); }},
        {"NEXT_SpeedLimitTxt", []() -> Shown { return band(GM::NXT_speedLimit_Min, GM::NXT_speedLimit); }},
        {"fromStationName", []() -> Shown { return GM::fromStationName; }},
        {"TotalCoin_TXT", []() -> Shown { return num(PrefStore::GetInt(keys::TOTAL_XP)); }},
        {"toStationName", []() -> Shown { return GM::toStationName; }},
        {"ObservationLbl", []() -> Shown { return GM::msgDisplay; }},
        {"totalTimeDisplay", []() -> Shown { return GM::totalTimeDisplay; }},
        {"totalStationDisplay", []() -> Shown { return "Stop - " + num(GM::totalStartion); }},
        {"totalSignalDisplay", []() -> Shown { return "Signal - " + num(GM::totalSignal); }},
        {"Level_From_To_Station", []() -> Shown { return GM::fromStationName + " To " + GM::toStationName; }},
        // The level and the station the train is heading for: "Level 3.2".
        {"Level_No_Show",
         []() -> Shown { return "Level " + num(GM::levelNo + 1LL) + "." + num(Station_Distance_Count::NextStation + 1LL); }},
        {"Level_No", []() -> Shown { return "Level - " + num(GM::levelNo + 1LL); }},
        {"Fail_Reason_TXT", []() -> Shown { return GM::failReason; }},
        {"Exc_Percent_TXT", []() -> Shown { return NumberFormat::whole(GamePlayManager::Train_Slider_Val) + "%"; }},
        // No drive fails with "Time Over" today; the row is ready for one that does.
        {"NEED_Upgrade",
         []() -> Shown { return GM::failReason == "Time Over" ? "Upgrade your train & complete this level" : ""; }},
        {"TrainName", trainName},
    });
    return table;
}

}  // namespace tsim
