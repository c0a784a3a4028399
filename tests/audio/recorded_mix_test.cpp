// The game's mix as the player hears it: drives and menus recorded through --record-audio's
// path (the software mixer, offline) and read back from the wave file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <string>
#include <unistd.h>

#include "audio/TrainSounds.h"
#include "audio/TurnoutSound.h"
#include "autopilot/DriveRunner.h"
#include "platform/content/Content.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioClips.h"
#include "platform/media/AudioSource.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/Camera.h"
#include "platform/media/Loudness.h"
#include "platform/media/MixingAudioBackend.h"
#include "platform/media/WavFile.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiDriver.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"
#include "state/ResetGameState.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

constexpr double kLoudest = -14, kQuietest = -23;  // LUFS a stretch of the game must lie between

// Energy of one frequency over a stretch of a mono signal.
double goertzel(const std::vector<float>& s, size_t from, size_t to, double hz, int rate) {
    const double w = 2 * M_PI * hz / rate, c = 2 * std::cos(w);
    double a = 0, b = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) {
        const double y = s[i] + c * a - b;
        b = a;
        a = y;
    }
    return a * a + b * b - c * a * b;
}

std::vector<float> mono(const WavData& wav) {
    std::vector<float> m(wav.samples.size() / 2);
    for (size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (wav.samples[2 * i] + wav.samples[2 * i + 1]);
    return m;
}

// The horn's strongest tones between 250 and 900 Hz, found in its own clip (the squeals and
// whistles of the rest of the game lie higher).
std::vector<double> hornTones() {
    const auto clip = AudioClips::get("horn");
    const std::vector<float>& s = clip->samples();
    const size_t a = s.size() / 4, b = a + static_cast<size_t>(clip->sampleRate() / 2);
    std::vector<std::pair<double, double>> spectrum;
    for (double hz = 250; hz < 900; hz += 2) spectrum.push_back({goertzel(s, a, b, hz, clip->sampleRate()), hz});
    std::sort(spectrum.rbegin(), spectrum.rend());
    std::vector<double> tones;
    for (const auto& [energy, hz] : spectrum) {
        if (std::all_of(tones.begin(), tones.end(), [&](double t) { return std::fabs(t - hz) > 20; })) tones.push_back(hz);
        if (tones.size() == 3) break;
    }
    return tones;
}

// Energy between two frequencies (steps of 25 Hz) over a stretch of a mono signal.
double bandEnergy(const std::vector<float>& m, size_t from, size_t to, double lo, double hi, int rate) {
    double e = 0;
    for (double hz = lo; hz <= hi; hz += 25) e += goertzel(m, from, to, hz, rate);
    return e;
}

struct Recording {
    DriveResult result;
    WavData wav;
    std::vector<double> hornStarts;            // seconds at which the horn began
    std::vector<std::pair<double, double>> stops;  // station stops: from, to (seconds)
    std::vector<std::string> announced;            // the clip announced at each stop
};

// Drives level 0 with the autopilot, recording the mix, with the switches and the view given.
Recording recordDrive(const std::string& name, int soundSwitch = 0, int musicSwitch = 0, int view = 0) {
    Recording r;
    DriveOptions o;
    o.level = 0;
    o.autopilot = true;
    // Each test runs in a process of its own, several at once, and every one of them records the
    // suite's shared drive: a file per process, or one reads another's half-written file.
    o.recordAudio = ::testing::TempDir() + "/" + name + "-" + std::to_string(::getpid()) + ".wav";
    long frame = 0;
    bool horn = false, stopped = false;
    // The switches are saved before the level loads, as the player leaves them in the menus.
    PrefStore::useMemory();
    DriveRunner::seedStore(0, 1, false);
    PrefStore::SetInt(keys::SoundOnOff, soundSwitch);
    PrefStore::SetInt(keys::MusicOnOff, musicSwitch);
    o.resume = true;
    o.beforeEachFrame = [&](Engine&) {
        // The view button works once the train may leave.
        if (frame == 60 * 7)
            for (int k = 0; k < view; ++k) ui::press("CameraBtn");
    };
    o.afterEachFrame = [&](Engine&) {
        const double t = static_cast<double>(++frame) / 60.0;
        const SceneObject* hornObject = SceneObject::Find("HornSound");
        const AudioSource* source = hornObject ? hornObject->GetComponent<AudioSource>() : nullptr;
        const bool playing = source && source->isPlaying();
        if (playing && !horn) r.hornStarts.push_back(t);
        horn = playing;
        if (GameManager::isTrainStop && !stopped) {
            r.stops.push_back({t, t});
            const SceneObject* holder = SceneObject::Find("TrainSounds");
            const TrainSounds* sounds = holder ? holder->GetComponent<TrainSounds>() : nullptr;
            r.announced.push_back(sounds ? sounds->announcement() : "");
        }
        if (GameManager::isTrainStop) r.stops.back().second = t;
        stopped = GameManager::isTrainStop;
    };
    r.result = DriveRunner::run(o);
    std::string problem;
    auto wav = WavFile::read(o.recordAudio, problem);
    EXPECT_TRUE(wav) << problem;
    if (wav) r.wav = std::move(*wav);
    std::error_code ignored;
    std::filesystem::remove(o.recordAudio, ignored);
    return r;
}

std::vector<float> slice(const WavData& wav, double from, double to) {
    const size_t a = static_cast<size_t>(from * wav.sampleRate) * 2, b = static_cast<size_t>(to * wav.sampleRate) * 2;
    return std::vector<float>(wav.samples.begin() + static_cast<long>(std::min(a, wav.samples.size())),
                              wav.samples.begin() + static_cast<long>(std::min(b, wav.samples.size())));
}

class RecordedDrive : public ::testing::Test {
protected:
    static void SetUpTestSuite() { chase = new Recording(recordDrive("drive_chase")); }
    static void TearDownTestSuite() { delete chase; }
    static Recording* chase;
};
Recording* RecordedDrive::chase = nullptr;

TEST_F(RecordedDrive, TheMixLastsAsLongAsTheRunAndNeverClips) {
    const Recording& r = *chase;
    ASSERT_EQ(r.result.outcome, "completed");
    EXPECT_NEAR(r.wav.seconds(), r.result.simSeconds, 0.05);
    EXPECT_LT(samplePeak(r.wav.samples), 0.98f);
}

TEST_F(RecordedDrive, TheDriveAndAStationStopAreAsLoudAsTheMenus) {
    const Recording& r = *chase;
    const double drive = integratedLoudness(r.wav.samples, 2, r.wav.sampleRate);
    EXPECT_GE(drive, kQuietest);
    EXPECT_LE(drive, kLoudest);
    ASSERT_FALSE(r.stops.empty());
    const auto [from, to] = r.stops.front();
    ASSERT_GT(to - from, 3) << "a stop lasts while the passengers board";
    const double stop = integratedLoudness(slice(r.wav, from, to), 2, r.wav.sampleRate);
    EXPECT_GE(stop, kQuietest) << "the stop from " << from << " s to " << to << " s";
    EXPECT_LE(stop, kLoudest);
}

// Per quarter second: how far each of the horn's tones stands above its neighbours in the
// spectrum, the weakest of the three. A chord of exactly those tones is the horn; voices,
// music and machinery do not peak at all three at once.
std::vector<double> hornScores(const Recording& r) {
    const std::vector<double> tones = hornTones();
    const std::vector<float> m = mono(r.wav);
    const int rate = r.wav.sampleRate;
    const size_t window = static_cast<size_t>(rate / 4);
    std::vector<double> scores;
    for (size_t a = 0; a + window <= m.size(); a += window) {
        double weakest = 1e300;
        for (double hz : tones) {
            const double around = (goertzel(m, a, a + window, hz - 16, rate) + goertzel(m, a, a + window, hz + 16, rate) +
                                   goertzel(m, a, a + window, hz - 24, rate) + goertzel(m, a, a + window, hz + 24, rate)) / 4;
            weakest = std::min(weakest, goertzel(m, a, a + window, hz, rate) / std::max(around, 1e-12));
        }
        scores.push_back(weakest);
    }
    return scores;
}

TEST_F(RecordedDrive, TheHornSoundsWhenPressedAndOnlyThen) {
    const Recording& r = *chase;
    ASSERT_GE(r.hornStarts.size(), 2u) << "the autopilot sounds the horn at each horn board";
    const std::vector<double> scores = hornScores(r);
    for (double start : r.hornStarts) {
        const size_t a = static_cast<size_t>(start * 4);
        const double best = *std::max_element(scores.begin() + static_cast<long>(a), scores.begin() + static_cast<long>(a + 4));
        EXPECT_GT(best, 20) << "the horn pressed at " << start << " s";
    }
    // Away from every press (and its echo) the horn's tones are no stronger than the rest of the mix.
    for (size_t w = 0; w < scores.size(); ++w) {
        const double t = static_cast<double>(w) / 4;
        const bool nearPress = std::any_of(r.hornStarts.begin(), r.hornStarts.end(), [&](double s) { return t > s - 0.5 && t < s + 4.5; });
        if (!nearPress) {
            EXPECT_LT(scores[w], 5) << "horn-like tones at " << t << " s";
        }
    }
}

// A signal at 48 kHz brought to 4 kHz by averaging: the speech band is kept, and a clip and the
// mix it was played into come out alike.
std::vector<float> at4k(const std::vector<float>& s) {
    std::vector<float> out(s.size() / 12);
    for (size_t i = 0; i < out.size(); ++i) {
        float sum = 0;
        for (size_t k = 0; k < 12; ++k) sum += s[12 * i + k];
        out[i] = sum / 12;
    }
    return out;
}

// A clip at 48 kHz as the mixer plays it (straight lines between its samples).
std::vector<float> at48k(const AudioClip& clip) {
    const std::vector<float>& s = clip.samples();
    const double step = static_cast<double>(clip.sampleRate()) / 48000;
    std::vector<float> out;
    for (double at = 0; at + 1 < static_cast<double>(s.size()); at += step) {
        const size_t k = static_cast<size_t>(at);
        out.push_back(static_cast<float>(s[k] + (s[k + 1] - s[k]) * (at - static_cast<double>(k))));
    }
    return out;
}

// The best normalised match of `clip` in `signal` between two sample positions, and where.
std::pair<double, size_t> bestMatch(const std::vector<float>& signal, const std::vector<float>& clip, size_t from, size_t to) {
    double clipEnergy = 0;
    for (float v : clip) clipEnergy += static_cast<double>(v) * v;
    double best = 0;
    size_t where = from;
    for (size_t lag = from; lag < to && lag + clip.size() <= signal.size(); ++lag) {
        double dot = 0, energy = 0;
        for (size_t i = 0; i < clip.size(); ++i) {
            dot += static_cast<double>(signal[lag + i]) * clip[i];
            energy += static_cast<double>(signal[lag + i]) * signal[lag + i];
        }
        const double match = dot / std::sqrt(std::max(energy * clipEnergy, 1e-30));
        if (match > best) best = match, where = lag;
    }
    return {best, where};
}

TEST_F(RecordedDrive, EachStopAnnouncesItsStationByName) {
    const Recording& r = *chase;
    ASSERT_GE(r.stops.size(), 1u);
    ASSERT_EQ(r.announced.front(), "announce:Vapi") << "level 0 stops first at Vapi";
    const auto clip = AudioClips::get(r.announced.front());
    ASSERT_TRUE(clip);
    const std::vector<float> voice = at4k(at48k(*clip));
    const std::vector<float> heard = at4k(mono(r.wav));
    const double stop = r.stops.front().first;
    const auto at = [](double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * 4000); };
    const auto [during, where] = bestMatch(heard, voice, at(stop), at(stop + 8));
    EXPECT_GT(during, 0.4) << "the station's name is heard over the platform";
    EXPECT_NEAR(static_cast<double>(where) / 4000 - stop, 3.5, 0.5) << "after the chime";
    const double before = bestMatch(heard, voice, at(stop - 20), at(stop - 10)).first;
    EXPECT_LT(before, 0.2) << "and not on the way in";
}

TEST(RecordedDriveSwitches, SoundOffLeavesOnlyTheMusicAndBothOffIsSilence) {
    const Recording music = recordDrive("drive_sound_off", 1, 0);
    ASSERT_EQ(music.result.outcome, "completed");
    ASSERT_GE(music.result.horns, 2) << "the horn button was pressed";
    const std::vector<double> scores = hornScores(music);
    EXPECT_LT(*std::max_element(scores.begin(), scores.end()), 5) << "no horn anywhere";
    EXPECT_GT(samplePeak(music.wav.samples), 0.01f) << "the drive's music plays on its own switch";

    const Recording silent = recordDrive("drive_silent", 1, 1);
    ASSERT_EQ(silent.result.outcome, "completed");
    EXPECT_GT(silent.wav.seconds(), 60);
    EXPECT_EQ(samplePeak(silent.wav.samples), 0.0f);
}

TEST(RecordedDriveViews, TheCabHearsTheEngineMuffledAndTheRailsNear) {
    const Recording cab = recordDrive("drive_cab", 0, 1, 1);
    const Recording chase = recordDrive("drive_chase_quiet", 0, 1, 0);
    ASSERT_EQ(cab.result.outcome, "completed");
    // Rail joints ring above 2 kHz; the engine's beat lies below 200 Hz.
    auto band = [](const Recording& r, double lo, double hi) {
        const std::vector<float> m = mono(r.wav);
        double e = 0;
        for (size_t a = 20 * static_cast<size_t>(r.wav.sampleRate); a + 4800 < m.size() && a < 60 * static_cast<size_t>(r.wav.sampleRate); a += 4800)
            for (double hz = lo; hz < hi; hz *= 1.25) e += goertzel(m, a, a + 4800, hz, r.wav.sampleRate);
        return e;
    };
    const double cabRatio = band(cab, 2000, 4000) / band(cab, 50, 200);
    const double chaseRatio = band(chase, 2000, 4000) / band(chase, 50, 200);
    EXPECT_GT(cabRatio, 1.5 * chaseRatio) << "cab " << cabRatio << ", chase " << chaseRatio;
}

// ---- the engine, heard from a view ----

// The centre of the magnitude spectrum between 40 Hz and 4 kHz of what a view hears of a
// standing train's engine (nothing else of the train sounds at rest).
double engineCentroid(const std::string& view, const Vec3& cameraAt) {
    PrefStore::useMemory();
    resetGameState();
    test::TestWorld world;
    auto mixer = std::make_unique<MixingAudioBackend>();
    MixingAudioBackend* recorder = mixer.get();
    AudioSystem::of(world.engine).setBackend(std::move(mixer));
    SceneObject* loco = world.create("PlayerTrain");
    SceneObject* camera = world.create(view, loco);
    camera->transform().setLocalPosition(cameraAt);
    camera->AddComponent<Camera>();
    auto* sounds = world.create("TrainSounds", loco)->AddComponent<TrainSounds>();
    sounds->engineClips = {"engine_diesel"};
    sounds->electric = {0};
    GameManager::speed = 0;
    world.runFor(6);
    const WavData wav{2, recorder->sampleRate(), recorder->recording()};
    const std::vector<float> m = mono(wav);
    double weighted = 0, total = 0;
    for (double hz = 40; hz < 4000; hz += 20) {
        const double e = std::sqrt(goertzel(m, m.size() / 2, m.size(), hz, wav.sampleRate));
        weighted += e * hz;
        total += e;
    }
    resetGameState();
    return total > 0 ? weighted / total : 0;
}

TEST(RecordedEngine, TheCabHearsTheEngineMuffledNotOnlyQuieter) {
    // Both views stand within the distance at which a sound is at full volume.
    const double cab = engineCentroid("CabCamera", Vec3(0.5f, 4.4f, 9.3f));
    const double chase = engineCentroid("ChaseCamera", Vec3(-3.5f, 9, -15));
    ASSERT_GT(chase, 0);
    EXPECT_LT(cab, 0.75 * chase) << "the cab's engine centres on " << cab << " Hz, the chase view's on " << chase << " Hz";
}

// ---- the rails on their own ----

class RailClicks : public ::testing::Test {
protected:
    RailClicks() {
        PrefStore::useMemory();
        resetGameState();
        auto mixer = std::make_unique<MixingAudioBackend>();
        recorder = mixer.get();
        AudioSystem::of(world.engine).setBackend(std::move(mixer));
        SceneObject* loco = world.create("PlayerTrain");
        for (int k = 0; k < 3; ++k) {
            SceneObject* coach = world.create("Coach_" + std::to_string(k + 1));
            coach->transform().setLocalPosition(Vec3(0, 0, -19.5f - 21.0f * static_cast<float>(k)));
            coaches.push_back(coach);
        }
        SceneObject* camera = world.create("CabCamera", loco);
        camera->transform().setLocalPosition(Vec3(0.5f, 4.4f, 9.3f));
        camera->AddComponent<Camera>();
        sounds = world.create("TrainSounds", loco)->AddComponent<TrainSounds>();
        sounds->engineClips = {"engine_diesel"};
        sounds->electric = {0};
        for (SceneObject* c : coaches) sounds->coaches.push_back(c);
    }
    ~RailClicks() override {
        PrefStore::useMemory();
        resetGameState();
    }

    test::TestWorld world;
    MixingAudioBackend* recorder = nullptr;
    TrainSounds* sounds = nullptr;
    std::vector<SceneObject*> coaches;
};

// The repeat of the loudest pattern in the treble's envelope: one rail length's time.
double jointPeriod(const std::vector<float>& stereo, int rate, double expected) {
    std::vector<float> m(stereo.size() / 2);
    for (size_t i = 0; i < m.size(); ++i) m[i] = stereo[2 * i];
    // A difference keeps the clicks' edges and drops the engine's low beat; 5 ms steps.
    const size_t step = static_cast<size_t>(rate / 200);
    std::vector<double> env(m.size() / step, 0);
    for (size_t i = 1; i < env.size() * step; ++i) env[i / step] += std::fabs(m[i] - m[i - 1]);
    const double mean = std::accumulate(env.begin(), env.end(), 0.0) / static_cast<double>(env.size());
    for (double& e : env) e -= mean;
    double bestLag = 0, best = -1e300;
    for (size_t lag = static_cast<size_t>(expected * 0.6 * 200); lag <= static_cast<size_t>(expected * 1.6 * 200); ++lag) {
        double c = 0;
        for (size_t i = 0; i + lag < env.size(); ++i) c += env[i] * env[i + lag];
        c /= static_cast<double>(env.size() - lag);
        if (c > best) best = c, bestLag = static_cast<double>(lag);
    }
    return bestLag / 200;
}

TEST_F(RailClicks, TheClickRateFollowsTheSpeed) {
    for (SceneObject* c : coaches) c->SetActive(false);
    for (const int kmh : {40, 80, 120}) {
        SCOPED_TRACE(std::to_string(kmh) + " km/h");
        GameManager::speed = kmh;
        world.runFor(3);  // the engine and the wind settle
        const size_t from = recorder->recording().size();
        world.runFor(24);
        const std::vector<float> heard(recorder->recording().begin() + static_cast<long>(from), recorder->recording().end());
        const double expected = 25.0 / (kmh / 3.6);  // seconds between joints
        const double period = jointPeriod(heard, recorder->sampleRate(), expected);
        EXPECT_NEAR(1 / period, 1 / expected, 0.05 / expected) << "joints every " << period << " s";
    }
}

TEST_F(RailClicks, EveryAxleOfEveryShownVehicleStrikesEachJoint) {
    GameManager::speed = 90;  // 25 m/s: a joint a second
    struct Case {
        int shownCoaches;
        int clicksPerJoint;
    } cases[] = {{0, 4}, {1, 8}, {3, 16}};
    for (const Case& c : cases) {
        for (size_t k = 0; k < coaches.size(); ++k) coaches[k]->SetActive(static_cast<int>(k) < c.shownCoaches);
        world.runFor(0.5);
        const int before = sounds->clicksPlayed();
        world.runFor(10);
        EXPECT_NEAR(sounds->clicksPlayed() - before, 10 * c.clicksPerJoint, c.clicksPerJoint) << c.shownCoaches << " coaches";
    }
    GameManager::speed = 0;
    world.runFor(1);
    const int standing = sounds->clicksPlayed();
    world.runFor(5);
    EXPECT_EQ(sounds->clicksPlayed(), standing) << "a standing train strikes no joints";
}

TEST_F(RailClicks, TheFlangesGrindWhileTheBogiesCrossTheSwitchOfAJunction) {
    // On straight track: only the switch can make them grind.
    for (SceneObject* c : coaches) c->SetActive(false);
    SceneObject* train = world.create("Train", sounds->gameObject().parent());
    train->AddComponent<Rigidbody>();
    train->AddComponent<BoxCollider>()->size = Vec3(3, 4, 16);
    SceneObject* points = world.create("Turnout");
    auto* trigger = points->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = Vec3(6, 4, 0.5f);
    points->AddComponent<TurnoutSound>();
    points->SetActive(false);
    GameManager::speed = 40;
    world.runFor(3);
    const size_t before = recorder->recording().size();
    world.runFor(2);
    EXPECT_FALSE(sounds->onTurnout());
    points->SetActive(true);  // the train meets the points
    const size_t crossing = recorder->recording().size();
    world.runFor(2);
    EXPECT_TRUE(sounds->onTurnout());
    const size_t crossed = recorder->recording().size();
    world.runFor(1.5);  // 11 m a second: both bogies are past the frog by now
    EXPECT_FALSE(sounds->onTurnout());
    const size_t past = recorder->recording().size();
    world.runFor(2);

    const WavData wav{2, recorder->sampleRate(), recorder->recording()};
    const std::vector<float> m = mono(wav);
    const double plain = bandEnergy(m, before / 2, crossing / 2, 2600, 3300, wav.sampleRate);
    const double grinding = bandEnergy(m, crossing / 2, crossed / 2, 2600, 3300, wav.sampleRate);
    const double after = bandEnergy(m, past / 2, m.size(), 2600, 3300, wav.sampleRate);
    EXPECT_GT(grinding, 20 * plain) << "over the switch " << grinding << ", before it " << plain;
    EXPECT_LT(after, 2 * plain) << "past the frog";
}

// ---- the menus ----

TEST(RecordedMenus, TheHomeScreensMusicAndClicksAreWithinTheLoudnessBand) {
    PrefStore::useMemory();
    resetGameState();
    setContentDirectory("content");
    {
        Engine engine;
        auto mixer = std::make_unique<MixingAudioBackend>();
        MixingAudioBackend* recorder = mixer.get();
        AudioSystem::of(engine).setBackend(std::move(mixer));
        PrefStore::attach(engine);
        registerSceneFolder(engine.scenes());
        ASSERT_TRUE(engine.scenes().loadNow("HomeScene"));
        for (int frame = 0; frame < 60 * 20; ++frame) {
            if (frame % 120 == 60) ui::press("SettingBtn");
            engine.frame(1.0 / 60);
        }
        const double lufs = integratedLoudness(recorder->recording(), 2, recorder->sampleRate());
        EXPECT_GE(lufs, kQuietest);
        EXPECT_LE(lufs, kLoudest);
        EXPECT_LT(samplePeak(recorder->recording()), 0.98f);
    }
    PrefStore::useMemory();
    resetGameState();
}

}  // namespace
}  // namespace tsim
