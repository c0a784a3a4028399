#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "audio/Sound_Manager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioSource.h"
#include "platform/store/PrefStore.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

using SourceField = Ref<AudioSource> Sound_Manager::*;

// Pointers to members let the tests fill, pick and check the sources in a loop. A source left out
// here stays unset in buildSound and is not checked by the silence test.
const SourceField kSources[] = {&Sound_Manager::BT_Sound,       &Sound_Manager::BT_Sound_2,       &Sound_Manager::BT_Buy_Sound,
                                &Sound_Manager::Unlock_LVL_Sound, &Sound_Manager::Loading_Sound,   &Sound_Manager::Reward_Sound,
                                &Sound_Manager::Not_Enough_XP_Sound, &Sound_Manager::LVL_Complete, &Sound_Manager::Rain_Sound,
                                &Sound_Manager::Station_Sou,      &Sound_Manager::SliderDrag_S,    &Sound_Manager::Playarea_BG};

// The "SOUND" object with every source set (looped, so a started source stays playing).
Sound_Manager* buildSound(test::TestWorld& world, const std::string& name = "SOUND") {
    SceneObject* sound = world.create(name);
    auto* manager = sound->AddComponent<Sound_Manager>();
    int i = 0;
    for (SourceField f : kSources) {
        // The sources become children Source0 to Source11 of the sound object, so they are kept or
        // removed together with it.
        auto* s = world.create("Source" + std::to_string(i++), sound)->AddComponent<AudioSource>();
        s->setClip("engine_loop");
        s->setLoop(true);
        manager->*f = s;
    }
    manager->LVL_Require_XP_Canvas = world.create("LVL_Require_XP_Canvas", sound);
    // Both dialogs start hidden, so a test that finds one active knows the operation opened it.
    manager->LVL_Require_XP_Canvas->SetActive(false);
    manager->Not_Enough_Can = world.create("Not_Enough_Can", sound);
    manager->Not_Enough_Can->SetActive(false);
    return manager;
}

// The switch that must be on for an operation to act; None acts under any setting.
enum class Gate { Sound, Music, None };
enum class Effect { Plays, Stops };

// One expected behaviour: calling the method of this name plays or stops the source when its gate
// is open, and leaves it as it was when the gate is closed.
struct Operation {
    const char* name;
    SourceField source;
    Effect effect;
    Gate gate;
};

// Rain, station and drive loop can be stopped with their switch off, so a loop that is already
// running can still be silenced. Loading_SC_Sound_Stop does obey the sound switch.
const Operation kOperations[] = {
    {"BT_CLICK_Sound", &Sound_Manager::BT_Sound, Effect::Plays, Gate::Sound},
    {"Alert_Open_Sound", &Sound_Manager::BT_Sound_2, Effect::Plays, Gate::Sound},
    {"BT_BUY_CLICK_Sound", &Sound_Manager::BT_Buy_Sound, Effect::Plays, Gate::Sound},
    {"BT_Unlock_LVL_Sound", &Sound_Manager::Unlock_LVL_Sound, Effect::Plays, Gate::Sound},
    {"Loading_SC_Sound", &Sound_Manager::Loading_Sound, Effect::Plays, Gate::Sound},
    {"Loading_SC_Sound_Stop", &Sound_Manager::Loading_Sound, Effect::Stops, Gate::Sound},
    {"Rain_Sound_Start", &Sound_Manager::Rain_Sound, Effect::Plays, Gate::Sound},
    {"Rain_Sound_Stop", &Sound_Manager::Rain_Sound, Effect::Stops, Gate::None},
    {"Station_Sound_Start", &Sound_Manager::Station_Sou, Effect::Plays, Gate::Sound},
    {"Station_Sound_Stop", &Sound_Manager::Station_Sou, Effect::Stops, Gate::None},
    {"SliderDrag_Sound", &Sound_Manager::SliderDrag_S, Effect::Plays, Gate::Sound},
    {"BT_GetReward_Sound", &Sound_Manager::Reward_Sound, Effect::Plays, Gate::Sound},
    {"BT_XP_NOT_Sound", &Sound_Manager::Not_Enough_XP_Sound, Effect::Plays, Gate::Sound},
    {"LVL_Complete_Sound", &Sound_Manager::LVL_Complete, Effect::Plays, Gate::Sound},
    {"Game_PlaySound_Start", &Sound_Manager::Playarea_BG, Effect::Plays, Gate::Music},
    {"Game_PlaySound_Stop", &Sound_Manager::Playarea_BG, Effect::Stops, Gate::None},
    // The retry operations make the click sound behind the sound switch.
    {"BT_XP_Require_For_LVL_OPEN", &Sound_Manager::BT_Sound, Effect::Plays, Gate::Sound},
    {"NOT_XP_DIALOG_OPEN", &Sound_Manager::BT_Sound, Effect::Plays, Gate::Sound},
    {"BT_FreeXP", &Sound_Manager::BT_Sound, Effect::Plays, Gate::Sound},
    {"BT_XP_Require_Claim", &Sound_Manager::BT_Sound, Effect::Plays, Gate::Sound},
};

// Twenty operations under four settings make 80 worlds, so no sound or error from one case reaches
// the next.
TEST(SoundManager, EveryOperationActsOnlyThroughItsGate) {
    for (const Operation& op : kOperations) {
        for (int soundSwitch : {0, 1}) {
            for (int musicSwitch : {0, 1}) {
                SCOPED_TRACE(std::string(op.name) + " sound " + (soundSwitch ? "off" : "on") + ", music " + (musicSwitch ? "off" : "on"));
                test::TestWorld world;
                PrefStore::useMemory();
                GameManager::setSoundOnOff(soundSwitch);
                GameManager::setMusicOnOff(musicSwitch);
                PrefStore::SetInt(keys::LAST_FUEL_VALUE, 1);  // the retry cannot be paid: no scene change
                Sound_Manager* manager = buildSound(world);
                AudioSource& source = *(manager->*op.source);
                // A stop is tested on a playing source; on a silent one, "not playing" would hold
                // even if the operation did nothing.
                if (op.effect == Effect::Stops) source.Play();

                // The method is looked up by its text name, so an operation that is renamed or not
                // registered fails here.
                const MethodInfo* method = TypeRegistry::get<Sound_Manager>().findMethod(op.name);
                ASSERT_NE(method, nullptr);
                method->call(*manager, {});

                // For Rain_Sound_Stop with sound off, the gate None gives open = true and the
                // source must be silent. For BT_CLICK_Sound with sound off, open is false and the
                // source must not have started.
                const bool open = op.gate == Gate::None || (op.gate == Gate::Sound && soundSwitch == 0) ||
                                  (op.gate == Gate::Music && musicSwitch == 0);
                const bool acted = op.effect == Effect::Plays ? source.isPlaying() : !source.isPlaying();
                EXPECT_EQ(acted, open);
                // The message part is evaluated only when the check fails, so front() is never
                // called on an empty list.
                EXPECT_TRUE(world.errors.empty()) << world.errors.front();
            }
        }
    }
}

TEST(SoundManager, TheDrivesLoopPlaysQuietly) {
    test::TestWorld world;
    PrefStore::useMemory();
    Sound_Manager* manager = buildSound(world);
    manager->Game_PlaySound_Start();
    EXPECT_FLOAT_EQ(manager->Playarea_BG->volume(), 0.2f);
}

// The position must be above zero before the second call; otherwise a restart, which returns it to
// zero, could not be told from no restart.
TEST(SoundManager, TheDragSoundIsNotRestartedWhileItPlays) {
    test::TestWorld world;
    PrefStore::useMemory();
    Sound_Manager* manager = buildSound(world);
    manager->SliderDrag_Sound();
    world.step(10);
    const double playedFor = manager->SliderDrag_S->time();
    ASSERT_GT(playedFor, 0);
    manager->SliderDrag_Sound();
    EXPECT_DOUBLE_EQ(manager->SliderDrag_S->time(), playedFor);
}

TEST(SoundManager, GameOverSoundIsSilent) {
    test::TestWorld world;
    PrefStore::useMemory();
    Sound_Manager* manager = buildSound(world);
    manager->GameOver_Sound();
    for (SourceField f : kSources) EXPECT_FALSE((manager->*f)->isPlaying());
}

TEST(SoundManager, AMissingSourceIsReportedOnceAndOnlyThatSoundIsSkipped) {
    test::TestWorld world;
    PrefStore::useMemory();
    Sound_Manager* manager = buildSound(world);
    manager->BT_Sound = nullptr;
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 10);
    manager->BT_XP_Require_For_LVL_OPEN();
    manager->BT_XP_Require_For_LVL_OPEN();
    EXPECT_TRUE(manager->LVL_Require_XP_Canvas->activeSelf());
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("BT_Sound"), std::string::npos) << world.errors[0];
}

TEST(SoundManager, TheFirstSoundObjectServesTheWholeRun) {
    test::TestWorld world;
    PrefStore::useMemory();
    // Loading this scene builds another "SOUND" object, as happens when a scene that carries its
    // own is entered again.
    world.engine.scenes().registerScene("Second", [&](Engine&) { buildSound(world); });
    Sound_Manager* first = buildSound(world);
    world.step();
    EXPECT_EQ(Sound_Manager::instance.get(), first);
    EXPECT_TRUE(first->gameObject().persistent());

    SceneLoader::LoadScene("Second");
    // The steps let the load happen and the newcomer remove itself. The first object is
    // persistent, so it survives the change of scene and stays the one that Find returns.
    world.step(2);
    EXPECT_EQ(world.objectsNamed("SOUND"), 1);
    EXPECT_EQ(Sound_Manager::instance.get(), first);
    EXPECT_EQ(SceneObject::Find("SOUND"), &first->gameObject());
}

}  // namespace
}  // namespace tsim
