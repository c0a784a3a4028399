#pragma once
// The track-side event hub: one small behaviour on many trigger volumes along the line (speed
// boards, the route's end, junction zones, bonus zones, station stop zones) and on the bodies of
// obstacles and other trains. The name of its own object selects what it does; the movers are
// recognised by theirs: "Train" (the player's train), "Engine_New" (the player's locomotive
// body) and "AITrain" (another train).
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class GamePlayManager;

class TrainDetectingScript : public Behaviour {
    TSIM_TYPE(TrainDetectingScript, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr double kButtonPulseSeconds = 4;
    static constexpr double kGearResetSeconds = 10;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // This stop zone has started a station stop for the train now inside it.
    bool stopStarted() const { return isStopFlag; }

    // The own-object names that act when the train enters, in table order; any other name
    // records itself as the station name.
    static std::vector<std::string_view> trainTriggerNames();
    // The own-object names that are crash bodies for a locomotive running into them.
    static bool isCrashBody(std::string_view ownName);

private:
    using Effect = void (*)(TrainDetectingScript&);
    struct TrainEffect {
        std::string_view name;
        Effect effect;
    };
    static const std::vector<TrainEffect>& trainEffects();
    static Effect trainEffectFor(std::string_view ownName);

    // The effects of the table that need more than one line.
    static void openHornBonus(TrainDetectingScript& self);
    static void openWiperBonus(TrainDetectingScript& self);
    static void toggleTurnWindow(TrainDetectingScript& self);
    static void toggleVehicle(const Ref<SceneObject>& vehicle, const char* field, TrainDetectingScript& self);
    static void startHand(TrainDetectingScript& self, bool right);
    static void stopHand(TrainDetectingScript& self, bool right);
    static void stationSound(bool on);

    void restartPulse(const char* buttonName, const char* routineName);
    Routine pulseButton(std::string buttonName, unsigned long long generation);
    Routine Delay_Gear_default();

    GamePlayManager& controller() const;
    void guardedStep(const char* what, void (TrainDetectingScript::*step)(Collider&), Collider& other);
    void trainEntered(Collider& other);
    void otherTrainEntered(Collider& other);
    void locomotiveEntered(Collider& other);

    bool isStopFlag = false;
};

}  // namespace tsim
