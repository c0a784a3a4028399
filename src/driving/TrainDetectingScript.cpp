#include "driving/TrainDetectingScript.h"

#include <array>
#include <map>

#include "audio/Sound_Manager.h"
#include "driving/DriveOutcome.h"
#include "driving/GamePlayManager.h"
#include "movement/AITrainScript.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/store/PrefStore.h"
#include "rules/FailReasons.h"
#include "scenery/Scalling.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(TrainDetectingScript);

void TrainDetectingScript::describe(TypeInfo& t) { t.field("isStopFlag", &TrainDetectingScript::isStopFlag); }

namespace {

constexpr std::string_view kTrain = "Train", kLocomotive = "Engine_New", kOtherTrain = "AITrain";
constexpr std::string_view kStopZone = "TrainEndPoint";

// Matched against this object's own name, while the mover must be kLocomotive. "Engine_New" is on
// both sides, so two bodies of that name meeting also count as a crash.
constexpr std::array<std::string_view, 6> kCrashBodies{"Engine_New", "Coach", "Obstruct", "Couch_body", "Engin 2", "Train_body"};

// A pulse belongs to the latest start window of its button: with several start triggers along
// the line, an earlier pulse ending must not stop the button that a later one keeps pulsing.
std::map<std::string, unsigned long long, std::less<>>& pulseGenerations() {
    // Shared by all triggers and kept for the life of the process, keyed by button name. A
    // button's count starts at 0, so its first pulse is generation 1.
    static std::map<std::string, unsigned long long, std::less<>> generations;
    return generations;
}

// The limit is a template argument because an Effect is a plain function pointer and cannot carry
// a captured number.
template <int Limit>
void setSpeedLimit(TrainDetectingScript&) {
    GameManager::speedLimit = Limit;
}

// Null when there is no "SOUND" object or it lacks the component; callers treat that as silence,
// not as a fault.
Sound_Manager* activeSoundManager() {
    SceneObject* sound = SceneObject::Find("SOUND");
    return sound ? sound->GetComponent<Sound_Manager>() : nullptr;
}

}  // namespace

// ---- the table: own object name -> what happens when the train enters ----

const std::vector<TrainDetectingScript::TrainEffect>& TrainDetectingScript::trainEffects() {
    static const std::vector<TrainEffect> table{
        {"180", &setSpeedLimit<180>},
        {"150", &setSpeedLimit<150>},
        {"120", &setSpeedLimit<120>},
        {"100", &setSpeedLimit<100>},
        {"80", &setSpeedLimit<80>},
        {"50", &setSpeedLimit<50>},
        {"20", &setSpeedLimit<20>},
        {"Complet", [](TrainDetectingScript&) { DriveOutcome::reachEnd(); }},
        {"AITrainStart", [](TrainDetectingScript& s) { s.controller().aiTrainTravels(1); }},
        {"AITrainStop", [](TrainDetectingScript& s) { s.controller().aiTrainTravels(2); }},
        // Ends the drive with whatever reason the game state already holds.
        {"GameOver", [](TrainDetectingScript&) { DriveOutcome::fail(GameManager::failReason); }},
        {"ACCU_BONUS_START", &openHornBonus},
        {"ACCU_BONUS_STOP", [](TrainDetectingScript&) { PrefStore::SetInt(keys::CROSSING_HORN, 0); }},
        {"WIPER_BONUS_START", &openWiperBonus},
        {"WIPER_BONUS_STOP", [](TrainDetectingScript&) { PrefStore::SetInt(keys::WIPER_ON_BONUS, 0); }},
        {"FirstRight", &toggleTurnWindow},
        {"SecondRight", &toggleTurnWindow},
        {"ThirdRight", &toggleTurnWindow},
        {"FourthRight", &toggleTurnWindow},
        {"FirstLeft", &toggleTurnWindow},
        {"SecondLeft", &toggleTurnWindow},
        {"ThirdLeft", &toggleTurnWindow},
        {"BoatStart", [](TrainDetectingScript& s) { toggleVehicle(s.controller().boatObject, "boatObject", s); }},
        {"PlaneStart", [](TrainDetectingScript& s) { toggleVehicle(s.controller().FlyingPlaneObj, "FlyingPlaneObj", s); }},
        {"RightHandOn", [](TrainDetectingScript& s) { startHand(s, /*right=*/true); }},
        {"RightHandOff", [](TrainDetectingScript& s) { stopHand(s, /*right=*/true); }},
        {"LeftHandOn", [](TrainDetectingScript& s) { startHand(s, /*right=*/false); }},
        {"LeftHandOff", [](TrainDetectingScript& s) { stopHand(s, /*right=*/false); }},
        {"STATION_SOUND_ON", [](TrainDetectingScript&) { stationSound(true); }},
        {"STATION_SOUND_OFF", [](TrainDetectingScript&) { stationSound(false); }},
    };
    return table;
}

TrainDetectingScript::Effect TrainDetectingScript::trainEffectFor(std::string_view ownName) {
    // Built once from the table; names are unique, so "first match" is the only match.
    static const std::map<std::string_view, Effect> byName = [] {
        // The keys are views of the string literals in the table, which outlive the map. emplace
        // keeps the earlier entry, so a repeated name would leave the later row without effect.
        std::map<std::string_view, Effect> m;
        for (const TrainEffect& row : trainEffects()) m.emplace(row.name, row.effect);
        return m;
    }();
    const auto it = byName.find(ownName);
    // Null is a normal answer here: it tells trainEntered to take the name as a station's.
    return it == byName.end() ? nullptr : it->second;
}

std::vector<std::string_view> TrainDetectingScript::trainTriggerNames() {
    std::vector<std::string_view> names;
    for (const TrainEffect& row : trainEffects()) names.push_back(row.name);
    return names;
}

bool TrainDetectingScript::isCrashBody(std::string_view ownName) {
    for (std::string_view body : kCrashBodies)
        if (body == ownName) return true;
    return false;
}

// ---- effects ----

void TrainDetectingScript::openHornBonus(TrainDetectingScript& self) {
    // The saved flag is the window itself: 1 while the bonus can be earned, back to 0 at the
    // ACCU_BONUS_STOP row. The pulse only draws the eye to the button and ends on its own timer.
    PrefStore::SetInt(keys::CROSSING_HORN, 1);
    self.restartPulse("HornBtn", "Delay_Horn_BT_Scale");
}

void TrainDetectingScript::openWiperBonus(TrainDetectingScript& self) {
    // Wiper_On_Off::RainBonus looks for this 1 while the wipers run and clears it when it pays, so
    // the window can close before the train reaches WIPER_BONUS_STOP.
    PrefStore::SetInt(keys::WIPER_ON_BONUS, 1);
    self.restartPulse("WiperBtn", "Delay_Wiper_BT_Scale");
}

void TrainDetectingScript::toggleTurnWindow(TrainDetectingScript& self) {
    // Toggled, not set: a zone passed twice opens and then closes its window.
    bool* window = turnWindow(self.gameObject().name());
    *window = !*window;
    // The gear reset is started on closing as well as on opening. The pointer above is used
    // without a test, so a name given this effect in the table must also be one that turnWindow
    // knows.
    self.StartRoutine("Delay_Gear_default", self.Delay_Gear_default());
}

// Flips the vehicle's start flag, so a second pass over the same trigger halts what the first set
// moving. An unset reference or a vehicle without the script is reported under the controller's
// field name, which is why the field is passed along as text.
void TrainDetectingScript::toggleVehicle(const Ref<SceneObject>& vehicle, const char* field, TrainDetectingScript& self) {
    GamePlayManager& c = self.controller();
    SceneObject& object = require(vehicle, c, field);
    auto* script = object.GetComponent<AITrainScript>();
    if (!script) throwSceneError(c, field, "\"" + object.name() + "\" has no AITrainScript");
    script->isAITrainStart = !script->isAITrainStart;
}

// The tutorial routine runs on the controller, not on this trigger, so stopHand has to stop it
// there and under the same name.
void TrainDetectingScript::startHand(TrainDetectingScript& self, bool right) {
    GamePlayManager& c = self.controller();
    if (right) c.StartRoutine("waitForRightHandTutorial", c.waitForRightHandTutorial());
    else c.StartRoutine("waitForLeftHandTutorial", c.waitForLeftHandTutorial());
}

void TrainDetectingScript::stopHand(TrainDetectingScript& self, bool right) {
    GamePlayManager& c = self.controller();
    // Stopped before the hand is hidden, so that the routine cannot touch the hand again
    // afterwards.
    c.StopRoutine(right ? "waitForRightHandTutorial" : "waitForLeftHandTutorial");
    const Ref<SceneObject>& hand = right ? c.rightHandObject : c.leftHandObject;
    require(hand, c, right ? "rightHandObject" : "leftHandObject").SetActive(false);
}

void TrainDetectingScript::stationSound(bool on) {
    Sound_Manager* sound = activeSoundManager();
    if (!sound) return;
    if (on) sound->Station_Sound_Start();
    else sound->Station_Sound_Stop();
}

// ---- routines ----

void TrainDetectingScript::restartPulse(const char* buttonName, const char* routineName) {
    // StopRoutine ends a pulse started by this same trigger; one started by another trigger is out
    // of its reach and is outdated by the new generation instead. Say trigger A pulses the button
    // at 0 s as generation 1 and B at 3 s as generation 2: A wakes at 4 s, finds 2 and leaves the
    // button alone, and B ends the pulse at 7 s.
    StopRoutine(routineName);
    const unsigned long long generation = ++pulseGenerations()[buttonName];
    StartRoutine(routineName, pulseButton(buttonName, generation));
}

// The name is taken by value because the routine still needs it after the wait, when the caller's
// string may be gone.
Routine TrainDetectingScript::pulseButton(std::string buttonName, unsigned long long generation) {
    Ref<SceneObject> button = SceneObject::Find(buttonName);
    if (!button) co_return;
    Ref<Scalling> pulse = button->GetComponent<Scalling>();
    if (pulse) pulse->setEnabled(true);
    co_await WaitSeconds(kButtonPulseSeconds);
    // The button is tested again because the scene can change during the wait.
    if (!button || pulseGenerations()[buttonName] != generation) co_return;
    if (pulse) pulse->setEnabled(false);
    // The pulse may be switched off at any size, so the scale is put back to 1 by hand.
    button->transform().setLocalScale(Vec3(1.0f));
}

Routine TrainDetectingScript::Delay_Gear_default() {
    co_await WaitSeconds(kGearResetSeconds);
    PrefStore::SetInt(keys::TURN_GEAR, 0);
}

// ---- the trigger handlers ----

GamePlayManager& TrainDetectingScript::controller() const {
    // Going through require gives callers a reference, so they need no null test of their own.
    return require(GamePlayManager::instance, *this, "GamePlayManager.instance");
}


void TrainDetectingScript::guardedStep(const char* what, void (TrainDetectingScript::*step)(Collider&), Collider& other) {
    // The three tests are independent: a fault in one leaves the others to run.
    gameObject().engine().guarded(*this, what, [&] { (this->*step)(other); });
}

// The three mover names differ, so at most one step acts on a given collider and their order does
// not matter.
void TrainDetectingScript::OnTriggerEnter(Collider& other) {
    guardedStep("OnTriggerEnter", &TrainDetectingScript::trainEntered, other);
    guardedStep("OnTriggerEnter", &TrainDetectingScript::otherTrainEntered, other);
    guardedStep("OnTriggerEnter", &TrainDetectingScript::locomotiveEntered, other);
}

void TrainDetectingScript::trainEntered(Collider& other) {
    if (other.gameObject().name() != kTrain) return;
    const std::string& own = gameObject().name();
    if (Effect effect = trainEffectFor(own)) effect(*this);
    else GameManager::newStationName = own;
}

void TrainDetectingScript::otherTrainEntered(Collider& other) {
    // The code 3 goes to the same controller call that the AITrainStart and AITrainStop rows use
    // with 1 and 2.
    if (other.gameObject().name() == kOtherTrain && gameObject().name() == "SignalOn") controller().aiTrainTravels(3);
}

void TrainDetectingScript::locomotiveEntered(Collider& other) {
    if (other.gameObject().name() != kLocomotive || !isCrashBody(gameObject().name())) return;
    controller().trainAccedent();
    // Written after the controller's call, so this reason stands over one set during it.
    GameManager::failReason = rules::kTrainCrash;
}

void TrainDetectingScript::OnTriggerStay(Collider& other) {
    if (other.gameObject().name() != kTrain || gameObject().name() != kStopZone) return;
    // Called again and again while the train is inside. At speed 12 nothing happens; at 0 the stop
    // starts, and isStopFlag then keeps later calls from starting it twice.
    if (GameManager::speed > 0 || isStopFlag) return;
    GameManager::isTrainStop = true;
    isStopFlag = true;
    GamePlayManager& c = controller();
    c.StartRoutine("newStationStopSign", c.newStationStopSign());
}

void TrainDetectingScript::OnTriggerExit(Collider& other) {
    if (other.gameObject().name() != kTrain || gameObject().name() != kStopZone) return;
    if (!GameManager::isTrainStop) {
        // Driven through without stopping.
        DriveOutcome::fail(rules::kStationMissed);
    } else {
        isStopFlag = false;
        GameManager::isTrainStop = false;
    }
}

}  // namespace tsim
