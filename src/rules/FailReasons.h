#pragma once
// Why a drive failed, as GameManager::failReason holds it and the failure popup shows it.
namespace tsim::rules {

inline constexpr char kSignalMissed[] = "Signal Missed";
inline constexpr char kTrainCrash[] = "Train Crash";
inline constexpr char kStationMissed[] = "Station Missed";

}  // namespace tsim::rules
