#include "driving/TextLabelUpdateScript.h"

#include <array>

#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(TextLabelUpdateScript);

namespace {

using GM = GameManager;
using Text = std::optional<std::string>;

std::string num(long long v) { return NumberFormat::integer(v); }

std::string band(int min, int max) { return num(min) + "-" + num(max); }

// The train that runs each group of three levels.
Text trainName() {
    static constexpr std::array<const char*, 4> kByGroup = {"Shatabdi", "Duronto", "Garib Rath", "Rajdhani"};
    constexpr int kLevelsPerGroup = 3;
    if (GM::levelNo < 0 || GM::levelNo >= kLevelsPerGroup * static_cast<int>(kByGroup.size())) return std::nullopt;
    return kByGroup[static_cast<size_t>(GM::levelNo / kLevelsPerGroup)];
}

}  // namespace

const LabelTable& TextLabelUpdateScript::labels() {
    static const LabelTable table({
        {"SpeedLimitTxt", []() -> Text { return band(GM::speedLimit_Min, GM::speedLimit); }},
        {"NEXT_SpeedLimitTxt", []() -> Text { return band(GM::NXT_speedLimit_Min, GM::NXT_speedLimit); }},
        {"fromStationName", []() -> Text { return GM::fromStationName; }},
        {"TotalCoin_TXT", []() -> Text { return num(PrefStore::GetInt(keys::TOTAL_XP)); }},
        {"toStationName", []() -> Text { return GM::toStationName; }},
        {"ObservationLbl", []() -> Text { return GM::msgDisplay; }},
        {"totalTimeDisplay", []() -> Text { return GM::totalTimeDisplay; }},
        {"totalStationDisplay", []() -> Text { return "Stop - " + num(GM::totalStartion); }},
        {"totalSignalDisplay", []() -> Text { return "Signal - " + num(GM::totalSignal); }},
        {"Level_From_To_Station", []() -> Text { return GM::fromStationName + " To " + GM::toStationName; }},
        {"Level_No", []() -> Text { return "Level - " + num(GM::levelNo + 1LL); }},
        {"Fail_Reason_TXT", []() -> Text { return GM::failReason; }},
        // No drive fails with "Time Over" today; the row is ready for one that does.
        {"NEED_Upgrade",
         []() -> Text { return GM::failReason == "Time Over" ? "Upgrade your train & complete this level" : ""; }},
        {"TrainName", trainName},
    });
    return table;
}

}  // namespace tsim
