#pragma once
// The four trains as a new player gets them, before any upgrade, and the train each level is
// meant for.
namespace tsim::rules {

struct TrainFigures {
    int speed;    // top speed
    int brake;    // emergency brake step
    int control;  // speed steps per second
    int coaches;
};

inline constexpr int kFirstTrain = 1, kLastTrain = 4;
inline constexpr int kMaxCoaches = 8;

// Train n (1 to 4); a number outside that range reads as the nearest train.
const TrainFigures& firstRunTrain(int n);
inline bool isTrainNumber(int n) { return n >= kFirstTrain && n <= kLastTrain; }

// The train's name, as every screen writes it (card, shop, HUD, ads); n as for firstRunTrain.
const char* trainName(int n);

// Levels 0-2 train 1, 3-5 train 2, 6-8 train 3, 9-11 train 4.
int trainOfLevel(int level);

}  // namespace tsim::rules
