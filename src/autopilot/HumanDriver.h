#pragma once
// A driver that knows only what a person sees: the visible texts and buttons of the screen
// (ScreenView), read 0.6 s late, as a person reacts. It sets the throttle in 5 % steps with a
// seeded error of up to ±3 % of the slider, holds the brake button to brake, presses the turn
// button the junction cue names and every hint's continue button. It reads no route, no
// trigger, no scene field: the next-stop panel, the speed band, the speed and the cues are all
// it has. If it cannot win a level, a person reading the same screen cannot either.
#include <deque>
#include <random>
#include <string>

#include "autopilot/ScreenView.h"

namespace tsim {

class Engine;
class SceneObject;

class HumanDriver {
public:
    static constexpr double kReactionSeconds = 0.6;
    static constexpr double kLookSeconds = 0.1;
    static constexpr float kThrottleStep = 0.05f;   // of the slider's range
    static constexpr float kThrottleError = 0.03f;  // at most, either way

    HumanDriver(Engine& engine, unsigned seed) : engine_(engine), random_(seed) {}

    // Looks, and acts on what it saw kReactionSeconds ago; call before every frame.
    void beforeFrame(double now);

    int stopsMade() const { return stops_; }
    int turnPresses() const { return turns_; }

    // What it read from the screen at one moment.
    struct Sight {
        double at = 0;
        int speed = -1;               // the speed read-out; -1 when not seen
        int bandLow = 0, bandHigh = -1;  // the speed band; high -1 when not seen
        int throttlePercent = -1;     // the throttle read-out
        std::string stopTitle, stopMetres, stopAction;
        float metres = -1;            // parsed from stopMetres; -1 when not a distance
        std::string turnCue;
        SceneObject* turnButton = nullptr;  // the big turn button the cue names
        std::string waiting;          // the boarding panel's words
        SceneObject* continueButton = nullptr;
        bool resultShown = false;
    };
    static Sight read(const ScreenView& view, double at);
    // "480 m" → 480, "1.2 km" → 1200; -1 for anything else.
    static float parseMetres(const std::string& text);
    // "40-100" → {40, 100}; false when it is not a band.
    static bool parseBand(const std::string& text, int& low, int& high);
    // The fastest a driver should go this far before the place it must stop at.
    static int approachSpeed(float metres, bool signal);

private:
    void act(const Sight& s, double now);
    void setThrottle(int speedWanted, int throttlePercent);
    void brake(bool on);
    void tapOnce(SceneObject* button, double now, double& last, double gap);
    bool tapOnceSeen(SceneObject* button, double now);

    Engine& engine_;
    std::mt19937 random_;
    std::deque<Sight> seen_;
    int sliderMax_ = -1;
    int wantedStep_ = -1;    // the throttle step last chosen (in 5 % steps)
    int setPercent_ = -1;    // where that put the throttle, as the read-out shows it
    double setAt_ = -1e9;    // when it last moved the throttle
    bool braking_ = false;
    bool moving_ = false, boardingSeen_ = false;
    double lastContinue_ = -1e9, lastTurn_ = -1e9;
    int stops_ = 0, turns_ = 0;
};

}  // namespace tsim
