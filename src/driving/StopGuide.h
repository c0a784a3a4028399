#pragma once
// The next-stop panel: the station the train must stop at next (or a red signal before it), the
// metres to its stop zone counting down, "STOP" while the train is in the zone and still moving,
// the boarding bar while passengers board and "DEPART" when they are on. It measures from the
// locomotive to the zones and signals the level gives it; the words are rules::stopCue's.
// The guidance can be hidden as a whole (panel, boards and ground marks) to show what a driver
// does without it.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class Image;
class Text;
class Transform;

class StopGuide : public Behaviour {
    TSIM_TYPE(StopGuide, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<Ref<SceneObject>> Zones;    // the stations' stop zones, in route order
    std::vector<std::string> Names;         // their stations' names
    std::vector<Ref<SceneObject>> Signals;  // the signals' check triggers, in route order
    std::vector<Ref<SceneObject>> Marks;    // the boards and ground marks of the zones
    Ref<Transform> Train;                   // the locomotive
    Ref<SceneObject> Panel;                 // the panel, coloured by the cue's tone
    Ref<Text> Title, Metres, Action;
    Ref<Image> BoardingFill;                // the boarding bar, filled as the wait goes
    Ref<Text> WaitingLbl;                   // the boarding panel's words

    void Start() override;
    void Update() override;

    // Hides the guidance in levels loaded from now on (a check of what the screen is for).
    static void setHidden(bool hidden) { hidden_ = hidden; }
    static bool hidden() { return hidden_; }
    // The station whose zone the train was in last, or heads for (a missed stop names it).
    static const std::string& lastStation() { return lastStation_; }

private:
    // Where the locomotive is along a trigger's length: metres from its start (negative before it).
    float alongTrigger(const SceneObject& trigger, float& length) const;

    size_t next_ = 0;           // the zone the train heads for
    double boardingSince_ = -1; // when the stop under way began
    double departUntil_ = -1;   // the depart cue shows until then (or the zone is left)
    bool wasBoarding_ = false;
    static bool hidden_;
    static std::string lastStation_;
};

}  // namespace tsim
