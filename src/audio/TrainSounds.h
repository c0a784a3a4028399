#pragma once
// The sounds of the player's train as a whole, beyond the running sound its follower plays:
// the engine (a diesel's revolutions or an electric's whine, following the speed and rising
// with the load of accelerating), each wheel striking each rail joint, the wind, the flanges
// in curves and over the switches of junctions, the brakes (air, the shoes' squeal rising as the train
// slows, the final hiss), the horn's echo off the country or the tunnel, the tunnel's roar, the
// wipers' beat, and a station stop's doors, chime, the announcement of the station's name and
// the guard's whistle. Every source sits
// where its sound comes from (the engine over the locomotive, the clicks at each bogie); the cab
// view hears the engine through the cab's walls, its treble lost. Everything is silent while
// the sound switch is off.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace tsim {

class AudioSource;
class SceneObject;

class TrainSounds : public Behaviour {
    TSIM_TYPE(TrainSounds, Behaviour)
public:
    static void describe(TypeInfo& t);

    // Set by the scene.
    std::vector<std::string> engineClips;   // per train 1..4: the engine loop
    std::vector<int> electric;              // per train 1..4: 1 for an electric, 0 for a diesel
    std::vector<Ref<SceneObject>> coaches;  // the coaches in order; the hidden ones make no sound
    std::vector<Ref<SceneObject>> stopZones;  // each station's stop zone, in route order
    std::vector<std::string> stationNames;  // the name announced at each of them
    Ref<AudioSource> runningSound;          // the follower's running sound, whose volume this sets
    Ref<AudioSource> hornSound;             // the horn, whose echo this plays
    float locoBogies = 5.5f;                // metres from the locomotive's middle to each bogie
    float coachBogies = 7;                  // the same for a coach
    float topSpeed = 130;                   // km/h at which the engine and the wind are at their fullest

    void Start() override;
    void Update() override;

    // The locomotive has run onto the switch of a junction: each bogie grinds as it crosses.
    void crossTurnout();

    // What the train does now, as the sounds follow it (for tests and tools).
    double metresRun() const { return metres_; }
    int clicksPlayed() const { return clicks_; }
    bool inTunnel() const { return inTunnel_; }
    bool inCab() const { return inCab_; }
    bool onTurnout() const { return bogiesOnTurnout_ > 0; }
    const std::string& announcement() const { return announcement_; }

private:
    struct Wheelset {
        AudioSource* source;  // at the bogie
        double behind;        // metres behind the locomotive's middle, of the bogie's middle
        SceneObject* vehicle;
    };

    AudioSource* makeSource(const std::string& name, SceneObject* parent, const Vec3& at, const std::string& clip, bool loop);
    void follow(AudioSource* s, float volume, float pitch);
    void silenceAll();
    void clickJoints(double before, double after);
    void updateBrakes(double dt, float speed, float change);
    void updateStation(double dt);
    std::string stationHere() const;
    void updateHornEcho();
    void updateWipers(double dt);
    void play(AudioSource* s, const std::string& clip, float volume = 1);

    AudioSource* engine_ = nullptr;
    AudioSource* wind_ = nullptr;
    AudioSource* flange_ = nullptr;
    AudioSource* brakeShoes_ = nullptr;
    AudioSource* tunnel_ = nullptr;
    AudioSource* effects_ = nullptr;  // one-shots over the locomotive: air, horn echo, wipers
    AudioSource* platform_ = nullptr; // one-shots beside the train: doors, chime, whistle
    AudioSource* announcer_ = nullptr; // the platform's loudspeaker
    std::vector<Wheelset> wheelsets_;
    bool isElectric_ = false;

    double metres_ = 0;
    int clicks_ = 0;
    float revs_ = 0;          // 0 idle .. 1 full power
    float lastSpeed_ = 0;
    float smoothedChange_ = 0;  // km/h per second
    bool braking_ = false;
    float headingBefore_ = 0;
    bool headingKnown_ = false;
    float curve_ = 0;         // smoothed degrees of heading per metre
    bool inTunnel_ = false;
    bool inCab_ = false;
    bool hornWasPlaying_ = false;
    bool wasStopped_ = false;
    bool wasAtStation_ = false;
    double stationTimer_ = -1;  // seconds since the stop or departure began; -1: nothing due
    bool departing_ = false;
    int stationStep_ = 0;
    std::string announcement_;  // the clip the stop's loudspeaker says; empty: none
    double wiperTimer_ = 0;
    double turnoutAt_ = -1;  // metres run when the locomotive met the last switch; -1: none yet
    int bogiesOnTurnout_ = 0;
};

}  // namespace tsim
