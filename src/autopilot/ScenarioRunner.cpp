#include "autopilot/ScenarioRunner.h"

#include <cmath>

#include "app/StartClock.h"
#include "autopilot/ScenePath.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiDriver.h"

namespace tsim {

namespace {

// Simulated time advances in steps of 1/60 s; a wait of whole frames must not miss its frame.
constexpr double kTimeSlack = 1e-6;

// To the hundredth: a frame is 0.0167 s, finer figures are noise in a message.
std::string seconds(double s) { return NumberFormat::general(static_cast<float>(std::round(s * 100) / 100)) + " s"; }

// Why ui::press or ui::setSlider found nothing to operate: the closest thing there is.
template <class Widget>
std::string whyUnusable(const std::string& name, const char* widget) {
    const std::string quoted = "\"" + name + "\"";
    bool named = false, active = false;
    // Several objects can share a name, so the search goes on past inactive ones and remembers how
    // far the best of them got. The message then names the nearest obstacle: no such object, not
    // active, or no widget.
    for (SceneObject* o : Engine::current().objects()) {
        if (o->name() != name) continue;
        named = true;
        if (!o->activeInHierarchy()) continue;
        active = true;
        if (const Widget* w = o->GetComponent<Widget>()) {
            if (!w->isActiveAndEnabled()) return quoted + "'s " + widget + " is disabled";
            if (!w->interactable) return quoted + "'s " + widget + " is not interactable";
        }
    }
    if (!named) return "there is no object named " + quoted;
    if (!active) return quoted + " is not active";
    return quoted + " has no " + widget;
}

// A press by name, or by path when the name has a slash.
bool pressButton(const std::string& name) {
    if (name.find('/') == std::string::npos) return ui::press(name);
    SceneObject* o = objectAtPath(name);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    // False both when there is no button to click and when click() itself says no.
    return b && b->click();
}

std::string whyNotPressed(const std::string& name) {
    // Splits on the slash just as pressButton() does, so that the reason is about the same object
    // the press was aimed at.
    if (name.find('/') == std::string::npos) return whyUnusable<Button>(name, "button");
    SceneObject* o = objectAtPath(name);
    if (!o) return "there is no object at \"" + name + "\"";
    const Button* b = o->GetComponent<Button>();
    if (!b) return "\"" + name + "\" has no button";
    return "\"" + name + "\"'s button is " + (b->interactable ? "disabled" : "not interactable");
}

}  // namespace

ScenarioRunner::ScenarioRunner(const Scenario& scenario, bool autopilotOn) : scenario_(scenario), autopilot_(autopilotOn) {}

void ScenarioRunner::beforeFrame(const ScenarioContext& now) { advance(now); }

void ScenarioRunner::afterDrive(const ScenarioContext& now, const std::string& why) {
    // One last try, because the final frame may have brought about what the current step was
    // waiting for.
    advance(now);
    if (failed() || done()) {
        report_.passed = !failed();
        return;
    }
    const ScenarioStep& waiting = scenario_.steps[next_];
    std::string what = "the drive ended (" + why + ", at " + seconds(now.seconds) + ") before this step was done";
    // Adds what the condition reads now, so the message shows how far the game was from meeting
    // it.
    if (waiting.condition) what += ": " + waiting.condition->observed(now);
    fail(waiting, what);
}

void ScenarioRunner::advance(const ScenarioContext& now) {
    while (!done() && !failed()) {
        // False means the step must be asked again at the next frame, so the index and the start
        // time stay as they are.
        if (!play(scenario_.steps[next_], now)) return;
        if (failed()) return;
        ++next_;
        // Cleared so that the next step measures its time from its own first try and not from this
        // one's.
        stepStart_.reset();
    }
    if (done() && !failed()) report_.passed = true;
}

bool ScenarioRunner::play(const ScenarioStep& step, const ScenarioContext& now) {
    using Kind = ScenarioStep::Kind;
    if (!stepStart_) stepStart_ = now.seconds;
    const double waited = now.seconds - *stepStart_;
    switch (step.kind) {
        case Kind::Press:
            if (!pressButton(step.name)) fail(step, whyNotPressed(step.name));
            return true;
        case Kind::PressRefused: {
            const std::string why = whyNotPressed(step.name);
            if (why.rfind("there is no object", 0) == 0) fail(step, why);
            else if (pressButton(step.name)) fail(step, "the press went through");
            else pass(step, why);
            return true;
        }
        case Kind::Hold:
            hold(step);
            return true;
        case Kind::Release:
            release(step);
            return true;
        case Kind::Set:
            setKey(step);
            return true;
        case Kind::Seed:
            // The random numbers from here on (the wheel, the props) repeat run after run.
            Engine::current().setRandom(std::make_unique<SeededRandom>(static_cast<uint64_t>(step.number)));
            return true;
        case Kind::Clock:
            startClockAt(step.name);
            return true;
        case Kind::Relaunch:
            if (!relaunchAllowed_) {
                fail(step, "a relaunch needs a scenario that starts at home");
            } else {
                relaunch_ = step.number;
            }
            return true;
        case Kind::Back: {
            // Down and up, as a tap of the device's key; the behaviours see it at the next frame.
            EventSystem& events = EventSystem::of(Engine::current());
            events.backKeyDown();
            events.backKeyUp();
            return true;
        }
        case Kind::Tap: {
            // A path picks one of several objects of a name, as for a press.
            const SceneObject* target = objectAtPath(step.name);
            if (!target || !ui::tap(*target)) fail(step, "there is no active object named \"" + step.name + "\" on a canvas");
            return true;
        }
        case Kind::Slider:
            if (!ui::setSlider(step.name, static_cast<float>(step.number))) fail(step, whyUnusable<Slider>(step.name, "slider"));
            return true;
        case Kind::Wait:
            return waited + kTimeSlack >= step.number;
        case Kind::WaitUntil:
            if (step.condition->holds(now)) {
                std::string detail = "after " + seconds(waited);
                if (const std::string seen = step.condition->observed(now); !seen.empty()) detail += ": " + seen;
                pass(step, detail);
                return true;
            }
            if (waited + kTimeSlack < step.number) return false;
            fail(step, "still not so after " + seconds(step.number) + ": " + step.condition->observed(now));
            return true;
        case Kind::Expect:
            if (step.condition->holds(now)) pass(step, step.condition->observed(now));
            else fail(step, step.condition->observed(now));
            return true;
        case Kind::AutopilotOn:
        case Kind::AutopilotOff:
            autopilot_ = step.kind == Kind::AutopilotOn;
            return true;
    }
    return true;
}

void ScenarioRunner::hold(const ScenarioStep& step) {
    if (held_.count(step.name)) return fail(step, "\"" + step.name + "\" is held already");
    const auto at = ui::screenPointOf(step.name);
    if (!at) return fail(step, "there is no active object named \"" + step.name + "\" on a canvas");
    const int finger = kFirstHoldPointer + static_cast<int>(held_.size());
    EventSystem::of(Engine::current()).pointerDown(finger, *at);
    // The point is stored because release() lifts the finger there, even if the object has since
    // moved or gone.
    held_[step.name] = {finger, *at};
}

void ScenarioRunner::release(const ScenarioStep& step) {
    const auto it = held_.find(step.name);
    if (it == held_.end()) return fail(step, "\"" + step.name + "\" is not held (hold it first)");
    // The entry is still needed for this call, so it is erased only afterwards.
    EventSystem::of(Engine::current()).pointerUp(it->second.pointer, it->second.at);
    held_.erase(it);
}

void ScenarioRunner::setKey(const ScenarioStep& step) {
    const ScenarioValue& v = *step.value;
    if (v.type() == ScenarioType::Int) PrefStore::Named::SetInt(step.name, static_cast<int>(v.number()));
    else if (v.type() == ScenarioType::Float) PrefStore::Named::SetFloat(step.name, static_cast<float>(v.number()));
    else PrefStore::Named::SetString(step.name, v.text());
}

void ScenarioRunner::pass(const ScenarioStep& step, const std::string& detail) {
    // Gives lines such as "file:12: step text (detail)". Plain actions like a press or a tap add
    // none, so the list holds checks and not every step played.
    report_.checks.push_back(scenario_.file + ":" + std::to_string(step.line) + ": " + step.text +
                             (detail.empty() ? "" : " (" + detail + ")"));
}

void ScenarioRunner::fail(const ScenarioStep& step, const std::string& why) {
    report_.passed = false;
    report_.failure = ScenarioError{scenario_.file, step.line, step.text, why};
}

}  // namespace tsim
