#include "autopilot/ScenarioFields.h"

#include <bit>

#include "driving/GamePlayManager.h"
#include "driving/Station_Distance_Count.h"
#include "movement/TurnRules.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Engine.h"
#include "platform/media/AudioListener.h"
#include "platform/media/AudioSource.h"
#include "platform/time/Time.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"

namespace tsim {

namespace {
// Sources playing a music clip, in every object of the loaded scenes and the persistent ones.
long long musicTracksPlaying() {
    long long n = 0;
    for (SceneObject* o : Engine::current().objects())
        if (o->activeInHierarchy())
            for (const auto& c : o->components())
                if (const auto* a = dynamic_cast<const AudioSource*>(c.get()); a && a->isPlaying() && a->clip().rfind("music_", 0) == 0) ++n;
    return n;
}
}  // namespace


namespace {

using V = ScenarioValue;
using T = ScenarioType;
using C = const ScenarioContext&;
using GM = GameManager;

// The drive's result as the HUD shows it: a result popup is open, or not yet.
V outcome(C) {
    // These are the same popup names, in the same order, that DriveRunner::run() tests, so a
    // script and the drive's result agree. Renaming a popup means changing both places.
    if (SceneObject::Find("CompletionPopup")) return V::ofText("completed");
    if (SceneObject::Find("FailurePopup")) return V::ofText("failed");
    return V::ofText("unfinished");
}

// Reads the text on the label, not the seconds behind it, so it can be empty when the scene has no
// such label, while Total_Time still has a value.
V clockLabel(C) {
    const SceneObject* label = SceneObject::Find("TimerLbl");
    const Text* text = label ? label->GetComponent<Text>() : nullptr;
    return V::ofText(text ? text->text : "");
}

}  // namespace

const std::vector<ScenarioField>& ScenarioFields::all() {
    static const std::vector<ScenarioField> fields = {
        {"outcome", T::Text, outcome, "\"completed\" or \"failed\" once a result popup is open, else \"unfinished\""},
        {"scene", T::Text, [](C) { return V::ofText(SceneLoader::activeSceneName()); },
         "the loaded scene: \"HomeScene\", \"Loading\", \"level0\" ..."},
        {"timeScale", T::Float, [](C) { return V::ofFloat(Time::timeScale()); }, "the game's time scale: 0 while paused or frozen by a hint, else 1"},
        {"volume", T::Float, [](C) { return V::ofFloat(AudioListener::volume()); }, "the global audio volume: 0 while paused, else 1"},
        {"musicPlaying", T::Int, [](C) { return V::ofInt(musicTracksPlaying()); }, "music tracks playing now (a clip named music_...): 1 at most"},
        {"time", T::Float, [](C c) { return V::ofFloat(c.seconds); }, "simulated seconds since the level loaded"},
        {"errors", T::Int, [](C c) { return V::ofInt(c.errors); }, "errors logged since the level loaded"},
        {"speed", T::Int, [](C) { return V::ofInt(GM::speed); }, "the speed on the speed display"},
        {"speedLimit", T::Int, [](C) { return V::ofInt(GM::speedLimit); }, "the top of the current speed band"},
        {"speedLimit_Min", T::Int, [](C) { return V::ofInt(GM::speedLimit_Min); }, "the bottom of the current speed band"},
        {"NXT_speedLimit", T::Int, [](C) { return V::ofInt(GM::NXT_speedLimit); }, "the top of the next band"},
        {"NXT_speedLimit_Min", T::Int, [](C) { return V::ofInt(GM::NXT_speedLimit_Min); }, "the bottom of the next band"},
        {"accuracy", T::Int, [](C) { return V::ofInt(GM::accuracy); }, "driving accuracy in percent"},
        {"failReason", T::Text, [](C) { return V::ofText(GM::failReason); }, "why the drive failed; empty while it has not"},
        {"msgDisplay", T::Text, [](C) { return V::ofText(GM::msgDisplay); }, "the text of the HUD's message banner"},
        {"isGameOver", T::Bool, [](C) { return V::ofBool(GM::isGameOver); }, "the drive has ended"},
        {"isTrainStop", T::Bool, [](C) { return V::ofBool(GM::isTrainStop); }, "the train stands in a station's stop zone"},
        {"isGameCompleted", T::Bool, [](C) { return V::ofBool(GM::isGameCompleted); }, "the train passed the route's end"},
        {"levelNo", T::Int, [](C) { return V::ofInt(GM::levelNo); }, "the level being played, 0 to 11"},
        {"Lvl_Horn_Earn", T::Int, [](C) { return V::ofInt(GM::Lvl_Horn_Earn); }, "coins from horn bonuses in this drive"},
        {"Lvl_Wiper_Earn", T::Int, [](C) { return V::ofInt(GM::Lvl_Wiper_Earn); }, "coins from wiper bonuses in this drive"},
        {"Lvl_Total_Earning", T::Int, [](C) { return V::ofInt(GM::Lvl_Total_Earning); }, "total coins of this drive"},
        {"Total_Time", T::Int, [](C) { return V::ofInt(GamePlayManager::Total_Time); }, "the drive clock in seconds"},
        {"clock", T::Text, clockLabel, "the drive clock as the HUD shows it, \"mm:ss\""},
        {"Train_Slider_Val", T::Float, [](C) { return V::ofFloat(GamePlayManager::Train_Slider_Val); }, "the throttle in percent of its range"},
        {"Current_Dist_KM", T::Float, [](C) { return V::ofFloat(Station_Distance_Count::Current_Dist_KM); }, "km driven so far"},
        {"NextStation", T::Int, [](C) { return V::ofInt(Station_Distance_Count::NextStation); }, "index of the station the counter measures toward"},
        {"turns", T::Int, [](C) { return V::ofInt(std::popcount(static_cast<unsigned>(TurnRules::currentFlags()))); }, "junction turns taken so far"},
    };
    return fields;
}

const ScenarioField* ScenarioFields::find(std::string_view name) {
    // The match is exact and respects case, so "speedlimit" does not find speedLimit. An unknown
    // name gives null, which the caller must check before it builds an operand from the result.
    for (const ScenarioField& f : all())
        if (name == f.name) return &f;
    return nullptr;
}

}  // namespace tsim
