#include "audio/TrainSounds.h"

#include <algorithm>
#include <cmath>

#include "audio/StationAnnouncements.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/store/PrefStore.h"
#include "rules/RailSounds.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(TrainSounds);

namespace {

// The cab's walls take the engine down and its treble away; the rails are right under the floor.
constexpr float kCabEngine = 0.5f, kCabWind = 0.5f, kCabEngineCutoff = 450;
// Metres of a switch (points to frog) over which each bogie's flanges grind.
constexpr double kTurnoutLength = 30;
// A curve tighter than this radius makes the flanges sing.
constexpr float kSquealRadius = 350;
constexpr float kPi = 3.14159265f;

float heading(const Transform& t) {
    const Vec3 f = t.forward();
    return std::atan2(f.x, f.z) * 180.0f / kPi;
}

}  // namespace

void TrainSounds::describe(TypeInfo& t) {
    t.field("engineClips", &TrainSounds::engineClips);
    t.field("electric", &TrainSounds::electric);
    t.field("coaches", &TrainSounds::coaches);
    t.field("stopZones", &TrainSounds::stopZones);
    t.field("stationNames", &TrainSounds::stationNames);
    t.field("runningSound", &TrainSounds::runningSound);
    t.field("hornSound", &TrainSounds::hornSound);
    t.field("locoBogies", &TrainSounds::locoBogies);
    t.field("coachBogies", &TrainSounds::coachBogies);
    t.field("topSpeed", &TrainSounds::topSpeed);
}

AudioSource* TrainSounds::makeSource(const std::string& name, SceneObject* parent, const Vec3& at, const std::string& clip, bool loop) {
    SceneObject* o = Engine::current().createObject(name, parent);
    o->transform().setLocalPosition(at);
    auto* s = o->AddComponent<AudioSource>();
    s->setClip(clip);
    s->setLoop(loop);
    s->setSpatial(true);
    s->setVolume(0);
    return s;
}

void TrainSounds::Start() {
    SceneObject* loco = &gameObject();
    const int train = PrefStore::GetInt(keys::SELECTED_TRAIN, 1);
    const size_t k = static_cast<size_t>(std::clamp(train, 1, 4) - 1);
    const std::string engineClip = k < engineClips.size() ? engineClips[k] : std::string("engine_diesel");
    isElectric_ = k < electric.size() && electric[k] != 0;

    engine_ = makeSource("EngineNoise", loco, Vec3(0, 3, -2), engineClip, true);
    wind_ = makeSource("WindNoise", loco, Vec3(0, 4, 8), "wind", true);
    flange_ = makeSource("FlangeNoise", loco, Vec3(0, 0.5f, -locoBogies), "flange_squeal", true);
    brakeShoes_ = makeSource("BrakeShoes", loco, Vec3(0, 0.5f, 0), "brake_squeal", true);
    tunnel_ = makeSource("TunnelNoise", loco, Vec3(0, 3, 0), "tunnel_roar", true);
    effects_ = makeSource("TrainEffects", loco, Vec3(0, 3, 4), "", false);
    platform_ = makeSource("PlatformSounds", loco, Vec3(4, 2, -10), "", false);
    effects_->setVolume(1);
    platform_->setVolume(1);
    platform_->setDucksMusic(true);
    // A platform's loudspeaker carries the voice's band and little else.
    announcer_ = makeSource("Announcer", loco, Vec3(6, 5, 0), "", false);
    announcer_->setVolume(1);
    announcer_->setDucksMusic(true);
    announcer_->setLowPass(3400);

    // Two bogies a vehicle, each with its own clicks where it is.
    auto bogies = [&](SceneObject* vehicle, double middleBehind, float half) {
        for (float side : {-1.0f, 1.0f}) {
            AudioSource* s = makeSource("RailJoint", vehicle, Vec3(0, 0.3f, -side * half), "rail_click", false);
            s->setVolume(1);
            wheelsets_.push_back({s, middleBehind + side * half, vehicle});
        }
    };
    bogies(loco, 0, locoBogies);
    for (const Ref<SceneObject>& coach : coaches) {
        if (!coach) continue;
        const Vec3 d = coach->transform().position() - loco->transform().position();
        bogies(coach.get(), std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), coachBogies);
    }
    lastSpeed_ = static_cast<float>(GameManager::speed);
    wasStopped_ = GameManager::speed == 0;
    wasAtStation_ = GameManager::isTrainStop;
}

void TrainSounds::follow(AudioSource* s, float volume, float pitch) {
    if (!s) return;
    s->setVolume(std::clamp(volume, 0.0f, 1.0f));
    s->setPitch(std::clamp(pitch, 0.05f, AudioSource::kMaxPitch));
    const bool wanted = volume > 0.005f;
    if (wanted && !s->isPlaying()) s->Play();
    if (!wanted && s->isPlaying()) s->Stop();
}

void TrainSounds::silenceAll() {
    for (AudioSource* s : {engine_, wind_, flange_, brakeShoes_, tunnel_, effects_, platform_, announcer_})
        if (s && (s->isPlaying() || s->oneShotCount() > 0)) s->Stop();
}

void TrainSounds::play(AudioSource* s, const std::string& clip, float volume) {
    if (s) s->PlayOneShot(clip, volume);
}

void TrainSounds::Update() {
    const double dt = Engine::current().time().deltaTime;
    const float speed = static_cast<float>(std::max(0, GameManager::speed));
    const double before = metres_;
    metres_ += rules::metresRun(speed, dt);
    const float change = dt > 0 ? (speed - lastSpeed_) / static_cast<float>(dt) : 0.0f;
    smoothedChange_ += (change - smoothedChange_) * std::min(1.0f, static_cast<float>(dt) * 3.0f);
    lastSpeed_ = speed;

    const Camera* camera = Camera::main();
    const std::string view = camera ? camera->gameObject().name() : std::string();
    inTunnel_ = view == "TunnelCamera";
    inCab_ = view == "CabCamera" || inTunnel_;

    if (!GameManager::isSoundOnOff()) {
        silenceAll();
        hornWasPlaying_ = false;
        return;
    }
    const float share = std::clamp(speed / topSpeed, 0.0f, 1.0f);
    const float load = std::clamp(smoothedChange_ / 6.0f, 0.0f, 1.0f);

    // The engine: revolutions climb with the load of accelerating and settle toward what the
    // speed needs; an electric's whine is geared to the wheels.
    const float target = std::clamp(0.15f + 0.5f * share + 0.6f * load, 0.0f, 1.0f);
    revs_ += (target - revs_) * std::min(1.0f, static_cast<float>(dt) * (target > revs_ ? 1.2f : 0.6f));
    const float cab = inCab_ ? kCabEngine : 1.0f;
    if (engine_) engine_->setLowPass(inCab_ ? kCabEngineCutoff : 0);
    if (GameManager::isGameOver && speed == 0) {
        follow(engine_, 0, 1);
    } else if (isElectric_) {
        follow(engine_, cab * (0.08f + 0.25f * share + 0.15f * load), 0.25f + 1.5f * share);
    } else {
        follow(engine_, cab * (0.22f + 0.3f * revs_), 0.85f + 1.1f * revs_);
    }
    if (runningSound) runningSound->setVolume(0.05f + 0.35f * share);
    follow(wind_, (inCab_ ? kCabWind : 1.0f) * 0.45f * share * share * (inTunnel_ ? 1.6f : 1.0f), 0.8f + 0.5f * share);
    follow(tunnel_, inTunnel_ ? 0.15f + 0.5f * share : 0.0f, 0.8f + 0.4f * share);

    // Curves: degrees of heading per metre, smoothed over a few metres.
    const float h = heading(transform());
    const double run = metres_ - before;
    if (headingKnown_ && run > 0.01) {
        float turn = std::fabs(h - headingBefore_);
        if (turn > 180) turn = 360 - turn;
        const float perMetre = turn / static_cast<float>(run);
        curve_ += (perMetre - curve_) * std::min(1.0f, static_cast<float>(run) / 8.0f);
    }
    headingBefore_ = h;
    headingKnown_ = true;
    const float radius = curve_ > 1e-4f ? 57.3f / curve_ : 1e9f;
    const float curveSqueal = radius < kSquealRadius ? std::clamp(kSquealRadius / radius - 1.0f, 0.0f, 1.0f) : 0.0f;
    // Over a switch: every bogie on it grinds, the first loudest.
    bogiesOnTurnout_ = 0;
    if (turnoutAt_ >= 0)
        for (const Wheelset& w : wheelsets_) {
            const double along = metres_ - turnoutAt_ - w.behind;
            if (w.vehicle->activeInHierarchy() && along >= -rules::kAxleHalfSpacing && along < kTurnoutLength) ++bogiesOnTurnout_;
        }
    const float turnoutSqueal = bogiesOnTurnout_ > 0 ? std::min(1.0f, 0.6f + 0.1f * static_cast<float>(bogiesOnTurnout_)) : 0.0f;
    const float squeal = std::max(curveSqueal, turnoutSqueal);
    follow(flange_, 0.35f * squeal * std::clamp((speed - 8) / 30, 0.0f, 1.0f), 0.95f + 0.1f * share);

    clickJoints(before, metres_);
    updateBrakes(dt, speed, smoothedChange_);
    updateHornEcho();
    updateStation(dt);
    updateWipers(dt);
}

void TrainSounds::crossTurnout() {
    // Taken as the locomotive's middle meeting the points: each bogie is on them while it lies
    // between there and the frog.
    turnoutAt_ = metres_;
}

void TrainSounds::clickJoints(double before, double after) {
    for (const Wheelset& w : wheelsets_) {
        if (!w.vehicle->activeInHierarchy()) continue;
        for (double axle : {-rules::kAxleHalfSpacing, rules::kAxleHalfSpacing}) {
            if (rules::jointsPassed(before, after, w.behind + axle) <= 0) continue;
            // Each bogie sounds where it is: under the cab the locomotive's are loudest.
            w.source->PlayOneShot("rail_click", 0.3f);
            ++clicks_;
        }
    }
}

void TrainSounds::updateBrakes(double dt, float speed, float change) {
    const bool slowing = change < -1.5f && speed > 0;
    if (slowing && !braking_ && speed > 8) play(effects_, "brake_release", 0.3f);
    braking_ = slowing || (braking_ && speed > 0 && change < -0.3f);
    // The shoes sing higher and louder as the wheels turn slower under them.
    const float slow = std::clamp(1.0f - speed / 45.0f, 0.0f, 1.0f);
    follow(brakeShoes_, braking_ ? 0.35f * slow * std::clamp(-change / 8.0f, 0.2f, 1.0f) : 0.0f, 0.8f + 0.5f * slow);
    (void)dt;
}

void TrainSounds::updateHornEcho() {
    const bool playing = hornSound && hornSound->isPlaying();
    if (playing && !hornWasPlaying_) play(effects_, inTunnel_ ? "horn_echo_tunnel" : "horn_echo_open", 0.5f);
    hornWasPlaying_ = playing;
}

void TrainSounds::updateStation(double dt) {
    const bool stopped = GameManager::speed == 0;
    if (stopped && !wasStopped_) play(effects_, "brake_hiss", 0.3f);
    // The stop is the station's once the train stands in its zone, which may be a frame or two
    // after the wheels stopped.
    if (GameManager::isTrainStop && !wasAtStation_) {
        stationTimer_ = 0, departing_ = false, stationStep_ = 0;
        announcement_ = StationAnnouncements::clipFor(stationHere());
    }
    wasAtStation_ = GameManager::isTrainStop;
    if (!stopped && wasStopped_ && (GameManager::isTrainStop || metres_ < 50)) stationTimer_ = 0, departing_ = true, stationStep_ = 0;
    wasStopped_ = stopped;
    if (stationTimer_ < 0) return;
    stationTimer_ += dt;
    // A stop: the doors open, then the chime. A departure: the whistle, then the doors close.
    struct Cue {
        double at;
        const char* clip;
        float volume;
    };
    // The announcement follows the chime; its clip is the station's (empty: said by nothing).
    static const Cue arrival[] = {{0.6, "station_doors", 0.4f}, {1.4, "station_chime", 0.35f}, {3.5, nullptr, 0.8f}};
    static const Cue departure[] = {{0.0, "guard_whistle", 0.25f}, {0.9, "station_doors", 0.35f}};
    const Cue* cues = departing_ ? departure : arrival;
    const int n = departing_ ? 2 : 3;
    while (stationStep_ < n && stationTimer_ >= cues[stationStep_].at) {
        const Cue& cue = cues[stationStep_];
        if (cue.clip) play(platform_, cue.clip, cue.volume);
        else if (!announcement_.empty()) play(announcer_, announcement_, cue.volume);
        ++stationStep_;
    }
    if (stationStep_ >= n) stationTimer_ = -1;
}

// The station whose stop zone lies nearest the locomotive.
std::string TrainSounds::stationHere() const {
    const Vec3 here = transform().position();
    std::string nearest;
    float best = 1e30f;
    for (size_t i = 0; i < stopZones.size() && i < stationNames.size(); ++i) {
        if (!stopZones[i]) continue;
        const Vec3 d = stopZones[i]->transform().position() - here;
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (distance < best) best = distance, nearest = stationNames[i];
    }
    return nearest;
}

void TrainSounds::updateWipers(double dt) {
    if (gameState.wiper_start != 1) {
        wiperTimer_ = 0;
        return;
    }
    // One sweep across and one back, every second or so.
    wiperTimer_ -= dt;
    if (wiperTimer_ > 0) return;
    play(effects_, "wiper", inCab_ ? 0.5f : 0.15f);
    wiperTimer_ = 0.6;
}

}  // namespace tsim
