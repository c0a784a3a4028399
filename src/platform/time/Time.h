#pragma once
// The clock of the frame loop. Game time is scaled and freezes at time scale 0; unscaled
// values follow the real frame times.
namespace tsim {

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    unsigned long long frameCount = 0;
    unsigned long long fixedStepCount = 0;  // physics steps taken so far
    double fixedAccumulator = 0;
};

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static unsigned long long frameCount();
    static unsigned long long fixedStepCount();
};

}  // namespace tsim
