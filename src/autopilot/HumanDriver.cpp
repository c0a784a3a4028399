#include "autopilot/HumanDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiDriver.h"

namespace tsim {

namespace {

constexpr int kTapFinger = 1;
constexpr int kBrakeFinger = 5;
constexpr double kContinueGap = 1.0;  // a second look before pressing a button again
constexpr double kTurnGap = 0.8;
constexpr int kEnterZoneSpeed = 28;   // what a careful driver enters a stop zone at
constexpr float kRedSignalStandOff = 35; // metres short of a red signal it aims to stand
constexpr float kSlowing = 16;        // km/h squared lost per metre, with room to spare

int toInt(const std::string& text) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    return end == text.c_str() ? -1 : static_cast<int>(v);
}

bool starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

float HumanDriver::parseMetres(const std::string& text) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return -1;
    const std::string unit(end);
    if (unit == " m") return v;
    if (unit == " km") return v * 1000;
    return -1;
}

bool HumanDriver::parseBand(const std::string& text, int& low, int& high) {
    const size_t dash = text.find('-');
    if (dash == std::string::npos) return false;
    low = toInt(text.substr(0, dash));
    high = toInt(text.substr(dash + 1));
    return low >= 0 && high > 0;
}

int HumanDriver::approachSpeed(float metres, bool signal) {
    if (signal) {
        const float room = metres - kRedSignalStandOff;
        return room <= 0 ? 0 : static_cast<int>(std::sqrt(kSlowing * room));
    }
    return static_cast<int>(std::sqrt(static_cast<float>(kEnterZoneSpeed * kEnterZoneSpeed) + kSlowing * std::max(metres, 0.0f)));
}

HumanDriver::Sight HumanDriver::read(const ScreenView& view, double at) {
    Sight s;
    s.at = at;
    s.speed = view.seesText("SpeedLbl") ? toInt(view.text("SpeedLbl")) : -1;
    if (!parseBand(view.text("SpeedLimitTxt"), s.bandLow, s.bandHigh)) s.bandHigh = -1;
    s.throttlePercent = view.seesText("Exc_Percent_TXT") ? toInt(view.text("Exc_Percent_TXT")) : -1;
    s.stopTitle = view.text("NextStopTitle");
    s.stopMetres = view.text("NextStopMetres");
    s.stopAction = view.text("NextStopAction");
    s.metres = parseMetres(s.stopMetres);
    s.turnCue = view.text("TurnCueLbl");
    if (!s.turnCue.empty()) s.turnButton = view.button(s.turnCue.find("RIGHT") != std::string::npos ? "RBtn" : "LBtn");
    // The boarding panel's words (other panels' labels say other things).
    for (const SeenText& t : view.texts)
        if (t.name == "Label" && (t.text == "Passengers are boarding" || starts(t.text, "Arrived")) && view.sees(t))
            s.waiting = t.text;
    s.continueButton = view.button("ContinueBtn");
    s.resultShown = view.seesText("Fail_Reason_TXT") || view.seesButton("NextBtn");
    return s;
}

void HumanDriver::beforeFrame(double now) {
    // The eye takes the screen in every tenth of a second; the hands act on each look 0.6 s on.
    if (seen_.empty() || now - seen_.back().at >= kLookSeconds - 1e-9) seen_.push_back(read(ScreenView::look(engine_), now));
    while (seen_.size() > 1 && seen_[1].at <= now - kReactionSeconds) seen_.pop_front();
    if (seen_.front().at <= now - kReactionSeconds) act(seen_.front(), now);
}

void HumanDriver::tapOnce(SceneObject* button, double now, double& last, double gap) {
    if (!button || now - last < gap) return;
    if (ui::tap(*button, kTapFinger)) last = now;
}

bool HumanDriver::tapOnceSeen(SceneObject* button, double now) {
    const double before = lastTurn_;
    tapOnce(button, now, lastTurn_, kTurnGap);
    return lastTurn_ != before;
}

void HumanDriver::brake(bool on) {
    if (on == braking_) return;
    EventSystem& events = EventSystem::of(engine_);
    const SceneObject* button = engine_.find("BrakeBtn");
    const auto at = button ? ui::screenPointOf(*button) : std::nullopt;
    if (!at) return;
    if (on) events.pointerDown(kBrakeFinger, *at);
    else events.pointerUp(kBrakeFinger, *at);
    braking_ = on;
}

void HumanDriver::setThrottle(int speedWanted, int throttlePercent) {
    SceneObject* o = engine_.find("SpeedSlider");
    const Slider* slider = o ? o->GetComponent<Slider>() : nullptr;
    if (!slider || slider->maxValue() <= 0) return;
    const float top = slider->maxValue();
    const float stepSize = kThrottleStep * top;
    // The notch at or below the speed wanted, but never none when it means to move.
    int step = static_cast<int>(std::floor(static_cast<float>(speedWanted) / stepSize + 1e-3f));
    if (speedWanted > 0) step = std::max(step, 1);
    const bool moved = throttlePercent >= 0 && setPercent_ >= 0 && std::abs(throttlePercent - setPercent_) > 3;
    if (step == wantedStep_ && !moved) return;
    float value = static_cast<float>(step) * stepSize;
    if (step > 0) value += std::uniform_real_distribution<float>(-kThrottleError, kThrottleError)(random_) * top;
    value = std::clamp(value, 0.0f, top);
    if (!ui::setSlider("SpeedSlider", value)) return;
    wantedStep_ = step;
    setPercent_ = static_cast<int>(std::lround(value / top * 100));
    setAt_ = seen_.back().at;
}

void HumanDriver::act(const Sight& s, double now) {
    if (s.resultShown) {
        brake(false);
        return;
    }
    tapOnce(s.continueButton, now, lastContinue_, kContinueGap);
    if (s.speed < 0 || s.bandHigh < 0) return;  // the driving screen is not in sight

    if (s.turnButton && tapOnceSeen(s.turnButton, now)) ++turns_;

    // The read-out of a throttle it set before this sight was taken does not count as moved.
    const int percent = s.at > setAt_ + 0.1 ? s.throttlePercent : -1;
    if (!s.waiting.empty()) {
        if (moving_ && !boardingSeen_ && !starts(s.waiting, "Arrived")) ++stops_;
        boardingSeen_ = true;
        brake(false);
        setThrottle(0, percent);
        return;
    }
    boardingSeen_ = false;
    if (s.speed > 0) moving_ = true;

    const int low = s.bandLow, high = s.bandHigh;
    int want = high - low >= 10 ? high - 4 : (low + high) / 2;
    const bool signal = starts(s.stopTitle, "Red signal");
    const bool inZone = s.stopMetres == "in the zone";
    if (s.stopAction == "DEPART") {
        // go: the band's speed
    } else if (inZone || s.stopAction == "Wait for green") {
        want = 0;
    } else if (s.metres >= 0) {
        want = std::min(want, approachSpeed(s.metres, signal));
    }
    if (want == 0 || s.speed > want + 4) {
        brake(s.speed > 0);
        setThrottle(0, percent);
        return;
    }
    if (s.speed <= want) brake(false);
    if (!braking_) setThrottle(want, percent);
}

}  // namespace tsim
