#include "rules/TrainFigures.h"

#include <algorithm>

namespace tsim::rules {

namespace {
constexpr TrainFigures kFirstRunTrains[] = {{100, 5, 6, 2}, {140, 8, 8, 4}, {180, 10, 10, 5}, {220, 15, 12, 6}};
}  // namespace

const char* trainName(int n) {
    static constexpr const char* kNames[] = {"Shatabdi", "Duronto", "Garib Rath", "Rajdhani"};
    return kNames[std::clamp(n, kFirstTrain, kLastTrain) - 1];
}

const TrainFigures& firstRunTrain(int n) { return kFirstRunTrains[std::clamp(n, kFirstTrain, kLastTrain) - 1]; }

int trainOfLevel(int level) { return std::clamp(level / 3 + 1, kFirstTrain, kLastTrain); }

}  // namespace tsim::rules
