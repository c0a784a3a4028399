#include "autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "driving/GamePlayManager.h"
#include "frontend/GeneralFunctions.h"
#include "levels/JunctionSection.h"
#include "levels/RouteGeometry.h"
#include "levels/ThrottleModel.h"
#include "movement/RouteFollower.h"
#include "movement/TurnRules.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"
#include "rules/Throttle.h"
#include "rules/TrainFigures.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSignalStandOff = 30;   // where it waits before a red signal
constexpr float kArrived = 12;          // at rest this close to the stop point: arrived
constexpr float kLookAhead = 1500;      // metres of line it plans over
constexpr double kCommandGap = 1.0;     // seconds between two throttle changes that can wait
constexpr double kWiperGap = 0.5;

bool active(const char* name) { return SceneObject::Find(name) != nullptr; }

}  // namespace

void Autopilot::readTrain() {
    const int train = std::clamp(PrefStore::GetInt(keys::SELECTED_TRAIN), rules::kFirstTrain, rules::kLastTrain);
    const int control = PrefStore::GetInt(keys::trainControl(train));
    const int top = PrefStore::GetInt(keys::trainSpeed(train));
    topSpeed_ = top > 0 ? top : rules::firstRunTrain(train).speed;
    step_ = ThrottleModel::stepSeconds(control > 0 ? control : rules::firstRunTrain(train).control, kFrame);
    settle_ = std::ceil(ThrottleModel::kSettleSeconds / kFrame - 1e-3f) * kFrame;
}

float Autopilot::brakingDistance(int speed) const {
    // The way run while the hands pull the throttle down counts too.
    const double pulling = hands_.throttleSeconds("SpeedSlider", static_cast<float>(speed), 0);
    return ThrottleModel::slowDownDistance(speed, 0, step_, settle_) +
           rules::kMetresPerSpeedSecond * static_cast<float>(pulling) * static_cast<float>(speed);
}

int Autopilot::speedForStopWithin(float metres) const {
    // The braking distance grows with the speed, so the fastest speed that still stops in
    // time is found by halving: a handful of looks instead of one per speed every frame.
    int fits = 0, fails = topSpeed_ + 1;  // brakingDistance(fits) <= metres < brakingDistance(fails)
    while (fails - fits > 1) {
        const int mid = fits + (fails - fits) / 2;
        (brakingDistance(mid) <= metres ? fits : fails) = mid;
    }
    return fits;
}

void Autopilot::beforeFrame(double dt) {
    decide();
    hands_.beforeFrame(dt);
}

void Autopilot::decide() {
    if (!view_ || !view_->valid()) {
        view_ = TrackView::read(engine_);
        if (!view_) return;
        readTrain();
    }
    pressContinue();
    if (GameManager::isGameOver) return;  // the drive has ended (or not begun): nothing to drive
    bonuses();
    turns();
    drive();
}

void Autopilot::pressContinue() {
    // A hint panel (or the first drive's welcome) waits for its continue button.
    if (active("ContinueBtn")) hands_.press("ContinueBtn");
}

void Autopilot::bonuses() {
    if (PrefStore::GetInt(keys::CROSSING_HORN) == 1 && hands_.press("HornBtn")) ++horns_;
    const bool raining = active("RainEffect");
    const bool want = raining || PrefStore::GetInt(keys::WIPER_ON_BONUS) == 1;
    const double now = Time::time();
    if (want != wipersOn_ && now - lastWiperTime_ >= kWiperGap && hands_.press("WiperBtn")) {
        wipersOn_ = want;
        lastWiperTime_ = now;
        ++wipers_;
    }
}

void Autopilot::turns() {
    if (!GeneralFunctions::instance) return;
    const TurnFlagSet taken = TurnRules::currentFlags();
    const auto& order = view_->turnOrder();
    for (size_t k = 0; k < order.size(); ++k) {
        if (taken & order[k]) continue;
        const JunctionTurn turn = RouteGeometry::turnFor(order[k]);
        const bool* open = turnWindow(turn.window);
        if (!open || !*open) return;
        if (k == 0 && mode_ == AutopilotMode::MissTurn) {
            mistakeMade_ = true;
            return;
        }
        // Onto the siding where a train stands, at speed: the collision ends the drive.
        if (mode_ == AutopilotMode::Crash && SceneObject::Find(JunctionSection::sidingTrainName(k))) {
            mistakeMade_ = true;
            return;
        }
        // Hands that click through the event system take the turn in the coming frame.
        if (hands_.press(turn.side == 'R' ? "RBtn" : "LBtn")) ++turns_;
        return;
    }
}

int Autopilot::cruiseSpeed(float at, int speed) {
    int lo = GameManager::speedLimit_Min, hi = GameManager::speedLimit;
    // The band the HUD announces next: be inside it too before it begins, when both allow it.
    const int nlo = std::max(lo, GameManager::NXT_speedLimit_Min), nhi = std::min(hi, GameManager::NXT_speedLimit);
    if (nlo + 4 <= nhi) {
        lo = nlo;
        hi = nhi;
    }
    for (const LineThing& t : view_->thingsAhead()) {
        const float ahead = t.at - at;
        if (ahead < 0 || ahead > kLookAhead) continue;
        if (t.kind == LineThing::Kind::SpeedBoard && t.value < hi &&
            ahead <= ThrottleModel::slowDownDistance(std::max(speed, hi), t.value, step_, settle_) + 40)
            hi = t.value;
        if (t.kind == LineThing::Kind::MinimumSpeed && t.value > lo &&
            ahead <= ThrottleModel::speedUpDistance(std::min(speed, t.value), t.value + 3, step_, settle_) + 60)
            lo = t.value;
    }
    hi = std::min(hi, topSpeed_);
    if (lo > hi) lo = hi;
    // Just under the top of the band, with a margin at both ends when the band allows it.
    const int margin = std::min(5, std::max(0, (hi - lo) / 3));
    return std::max(lo + margin, std::min(hi - margin, hi - 1));
}

void Autopilot::throttle(int target, bool now) {
    target = std::max(target, 0);
    if (target == lastCommand_) return;
    const double t = Time::time();
    // The speed holds while the throttle keeps moving: change it seldom unless it matters.
    if (!now && std::abs(target - lastCommand_) < 3 && lastCommand_ >= 0) return;
    if (!now && t - lastCommandTime_ < kCommandGap) return;
    if (hands_.throttle("SpeedSlider", static_cast<float>(target))) {
        lastCommand_ = target;
        lastCommandTime_ = t;
    }
}

void Autopilot::drive() {
    const float at = view_->position();
    const int speed = GameManager::speed;
    const bool boarding = active("WaitingPanel");

    // A station stop under way (the hub has seen the train rest in the zone): wait until the
    // passengers have boarded and the controller lets the train go, then the zone is done. A
    // drive resumed at a station boards there while it starts, so both may end together.
    if (restingIn_) {
        const GamePlayManager* controller = GamePlayManager::instance.get();
        const bool departed = controller && controller->state() == DriveState::Driving;
        if (GameManager::isTrainStop && !boarding && departed) {
            doneZones_.insert(restingIn_);
            ++stops_;
            restingIn_ = nullptr;
        } else {
            throttle(0, true);
            return;
        }
    }
    if (boarding) {  // passengers boarding at the start: no move before the green light
        throttle(0, true);
        return;
    }

    // The next place to stop at: a stop zone not yet served, or a red signal.
    const LineThing* stop = nullptr;
    float stopAt = 0;
    for (const LineThing& t : view_->thingsAhead()) {
        if (t.kind == LineThing::Kind::StopZone) {
            if (t.at + t.length / 2 < at || doneZones_.count(t.object.get())) continue;
            if (mode_ == AutopilotMode::PassStation && (!skipped_ || skipped_ == t.object.get())) {
                skipped_ = t.object.get();
                if (at > t.at + t.length / 2 - 2) mistakeMade_ = true;
                continue;
            }
            stop = &t;
            stopAt = t.at;
            break;
        }
        if (t.kind == LineThing::Kind::Signal) {
            if (t.at < at) continue;
            const bool green = t.greenLamp && t.greenLamp->activeInHierarchy();
            if (green) continue;
            if (mode_ == AutopilotMode::RunRedSignal && (!skipped_ || skipped_ == t.object.get())) {
                skipped_ = t.object.get();
                mistakeMade_ = true;
                continue;
            }
            stop = &t;
            stopAt = t.at - kSignalStandOff;
            break;
        }
    }

    const int cruise = cruiseSpeed(at, speed);
    if (!stop) {
        throttle(cruise, speed > cruise + 2);
        return;
    }
    const float remaining = stopAt - at;
    const bool inZone = stop->kind == LineThing::Kind::StopZone && std::abs(at - stop->at) < stop->length / 2 - 2;
    if (speed == 0 && (remaining < kArrived || inZone)) {
        throttle(0, true);
        // In a zone the drive controller takes over: passengers board, then it lets us go.
        if (stop->kind == LineThing::Kind::StopZone) restingIn_ = stop->object.get();
        return;
    }
    if (remaining <= brakingDistance(speed) + 1) {
        throttle(0, true);
        return;
    }
    // Never faster than it can stop from in what is left; once past that, brake now and creep
    // the rest of the way if it stops short.
    const int most = speedForStopWithin(std::max(remaining - 8, 0.0f));
    if (most < speed) {
        throttle(0, true);
        return;
    }
    const int target = std::min(cruise, std::max(most, 8));
    throttle(target, speed == 0);
}

}  // namespace tsim
