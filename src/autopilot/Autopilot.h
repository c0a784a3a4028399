#pragma once
// The driver bot. It drives only with what a player has: the throttle slider "SpeedSlider" and
// buttons by name ("LBtn", "RBtn", "HornBtn", "WiperBtn", the hints' "ContinueBtn"), worked by
// its hands (Controls.h: the widgets directly by default, or only the pointer, or only keys),
// and it plans from what it can read in the scene: the line ahead (stop zones, signals and their
// lamps, speed boards, minimum-speed triggers), the speed band and the next band the HUD shows,
// the open turn windows and bonus windows, the rain, the boarding panel.
//
// It keeps inside the band (and inside the next one before it begins), brakes to rest in the
// middle of each stop zone, waits before a red signal until it shows green, takes every turn
// of the plan, sounds the horn in horn windows and runs the wipers in rain and wiper windows.
// Its failure modes do one thing wrong on purpose (AutopilotMode.h).
#include <optional>
#include <set>

#include "autopilot/AutopilotMode.h"
#include "autopilot/Controls.h"
#include "autopilot/TrackView.h"
#include "autopilot/WidgetControls.h"

namespace tsim {

class Engine;

class Autopilot {
public:
    // `hands` (kept by the caller, outliving the bot) work the controls; null: the widgets directly.
    explicit Autopilot(Engine& engine, AutopilotMode mode = AutopilotMode::Drive, Controls* hands = nullptr)
        : engine_(engine), mode_(mode), hands_(hands ? *hands : widgets_) {}

    // Looks and acts once; call before every frame with the step it is about to run.
    void beforeFrame(double dt = 1.0 / 60);

    // What it has done so far.
    int stopsMade() const { return stops_; }
    int turnPresses() const { return turns_; }
    int hornPresses() const { return horns_; }
    int wiperSwitches() const { return wipers_; }
    // The failure it was asked for has been set up (the zone passed, the red signal run, the
    // junction left behind untaken).
    bool mistakeMade() const { return mistakeMade_; }

private:
    void decide();
    void pressContinue();
    void bonuses();
    void turns();
    void drive();
    int cruiseSpeed(float at, int speed);
    void throttle(int target, bool now);
    // The selected train's figures, read once: how fast it can go and how quickly it steps.
    void readTrain();
    float brakingDistance(int speed) const;
    // The highest speed from which the train still stops within `metres`.
    int speedForStopWithin(float metres) const;

    Engine& engine_;
    AutopilotMode mode_;
    WidgetControls widgets_;
    Controls& hands_;
    std::optional<TrackView> view_;

    int topSpeed_ = 100;
    float step_ = 1.0f / 6, settle_ = 0.15f;
    int lastCommand_ = -1;
    double lastCommandTime_ = -1e9;
    double lastWiperTime_ = -1e9;
    bool wipersOn_ = false;
    std::set<const SceneObject*> doneZones_;
    const SceneObject* restingIn_ = nullptr;  // the zone whose stop is under way
    const SceneObject* skipped_ = nullptr;    // the zone or signal passed on purpose
    bool mistakeMade_ = false;
    int stops_ = 0, turns_ = 0, horns_ = 0, wipers_ = 0;
};

}  // namespace tsim
