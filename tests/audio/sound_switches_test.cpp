// The sound and music switches of the menus, and the music player that obeys them.
#include "frontend/MenuFixture.h"
#include "platform/core/Transform.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/RecordingAudioBackend.h"

namespace tsim::test {
namespace {

class SoundSwitchTest : public MenuTest {
protected:
    // Each click lives in its own "One shot audio" object while it plays. The tests use a long
    // clip so that the object is still there to be counted.
    long clicks() const { return world.objectsNamed("One shot audio"); }
};

TEST_F(SoundSwitchTest, TheButtonsShowTheStoredSwitchesWhenTheMenusStart) {
    struct Case {
        int sound, music;
        const char* soundSprite;
        const char* musicSprite;
    };
    // The setters are called only for switches that are off, so the first case also shows that a
    // store without these keys counts as both on.
    for (const Case& c : {Case{0, 0, "sound_on", "music_on"}, Case{1, 0, "sound_off", "music_on"},
                          Case{0, 1, "sound_on", "music_off"}, Case{1, 1, "sound_off", "music_off"}}) {
        PrefStore::useMemory();
        if (c.sound) GameManager::setSoundOnOff(c.sound);
        if (c.music) GameManager::setMusicOnOff(c.music);
        buildLevel();
        EXPECT_EQ(spriteOf(menus->soundButton), c.soundSprite);
        EXPECT_EQ(spriteOf(menus->musicButton), c.musicSprite);
    }
}

// Each toggle changes the switch before it asks for the click. Turning sound off is therefore
// silent, and turning it on gives exactly one click. Rain and station stay stopped until something
// starts them again.
TEST_F(SoundSwitchTest, SoundOffStopsRainAndStationAtOnceAndOnDoesNotRestartThem) {
    addSoundObject();
    buildLevel();
    menus->buttonClip = longClip("click");
    sounds->Rain_Sound->Play();
    sounds->Station_Sou->Play();

    menus->soundOnOff();
    EXPECT_EQ(PrefStore::GetInt(keys::SoundOnOff), 1);
    EXPECT_EQ(spriteOf(menus->soundButton), "sound_off");
    EXPECT_FALSE(sounds->Rain_Sound->isPlaying());
    EXPECT_FALSE(sounds->Station_Sou->isPlaying());
    EXPECT_EQ(clicks(), 0) << "no click once sound is off";
    sounds->Rain_Sound_Start();
    EXPECT_FALSE(sounds->Rain_Sound->isPlaying()) << "effects obey the switch";

    menus->soundOnOff();
    EXPECT_EQ(PrefStore::GetInt(keys::SoundOnOff), 0);
    EXPECT_EQ(spriteOf(menus->soundButton), "sound_on");
    EXPECT_EQ(clicks(), 1) << "the click tells the player sound is back";
    EXPECT_FALSE(sounds->Rain_Sound->isPlaying()) << "the next trigger starts it again";
    EXPECT_FALSE(sounds->Station_Sou->isPlaying());
}

// Stopping and starting the loop both follow from the toggle itself; no other call is made between
// the checks.
TEST_F(SoundSwitchTest, MusicOnInALevelStartsTheDriveLoopQuietlyAndOffStopsIt) {
    addSoundObject();
    buildLevel();
    sounds->Game_PlaySound_Start();
    ASSERT_TRUE(sounds->Playarea_BG->isPlaying());

    menus->musicOnOff();
    EXPECT_EQ(PrefStore::GetInt(keys::MusicOnOff), 1);
    EXPECT_EQ(spriteOf(menus->musicButton), "music_off");
    EXPECT_FALSE(sounds->Playarea_BG->isPlaying());

    // The volume is raised first, so the 0.2 found afterwards must have been set by the restart
    // and is not left over from the first start.
    sounds->Playarea_BG->setVolume(1);
    menus->musicOnOff();
    EXPECT_EQ(PrefStore::GetInt(keys::MusicOnOff), 0);
    EXPECT_EQ(spriteOf(menus->musicButton), "music_on");
    EXPECT_TRUE(sounds->Playarea_BG->isPlaying());
    EXPECT_FLOAT_EQ(sounds->Playarea_BG->volume(), 0.2f);
}

// The same toggle in the home scene changes the stored value but starts no drive loop, because
// there is no drive there to go with it.
TEST_F(SoundSwitchTest, MusicOnInTheHomeSceneLeavesTheDriveLoopSilent) {
    GameManager::setMusicOnOff(1);
    addSoundObject();
    buildHome();
    menus->musicOnOff();
    EXPECT_EQ(PrefStore::GetInt(keys::MusicOnOff), 0);
    EXPECT_FALSE(sounds->Playarea_BG->isPlaying());
}

// The music pauses at about one second and waits for another. A restart would put it near zero and
// unpaused playing near two, so the 0.05 tolerance tells all three apart.
TEST_F(SoundSwitchTest, TheMenuMusicPausesAndContinuesWithTheSwitch) {
    buildHome(/*withMusic=*/true);
    ASSERT_TRUE(musicSource->isPlaying());
    world.runFor(1);
    menus->musicOnOff();
    EXPECT_TRUE(musicSource->isPaused());
    const double pausedAt = musicSource->time();
    world.runFor(1);
    menus->musicOnOff();
    EXPECT_TRUE(musicSource->isPlaying());
    EXPECT_EQ(musicSource->clip(), "music.menu");
    EXPECT_NEAR(musicSource->time(), pausedAt, 0.05) << "it continues where it paused";
}

// The player and the menus may start in either order within a scene, and the stored switch must
// win in both.
TEST_F(SoundSwitchTest, AMusicPlayerStartingBeforeOrAfterTheMenusObeysTheSwitch) {
    GameManager::setMusicOnOff(1);
    for (const bool playerFirst : {true, false}) {
        SCOPED_TRACE(playerFirst ? "player first" : "menus first");
        world.engine.scenes().registerScene("HomeScene", [&](Engine&) {
            if (playerFirst) addMusicPlayer();
            addMenus();
            if (!playerFirst) addMusicPlayer();
        });
        // The scene is built during this call, while the loop variable that the builder refers to
        // is still alive.
        world.engine.scenes().loadNow("HomeScene");
        world.step();
        EXPECT_FALSE(musicSource->isPlaying());
        EXPECT_EQ(MusicPlayer::instance.get(), music);
    }
}

// The rain is already playing when the player is added, so it is the player's own start that
// silences it.
TEST_F(SoundSwitchTest, TheMusicPlayerTakesOverFromTheRain) {
    addSoundObject();
    sounds->Rain_Sound->Play();
    addMusicPlayer();
    world.step();
    EXPECT_FALSE(sounds->Rain_Sound->isPlaying());
    EXPECT_TRUE(musicSource->isPlaying());
}

// Two seconds of music come first, so a position below 0.05 shows that the loading clip began at
// its start. With music off, the same call stops what was playing and starts nothing.
TEST_F(SoundSwitchTest, LoadingMusicStartsFromTheBeginningUnlessMusicIsOff) {
    addMusicPlayer();
    world.runFor(2);
    music->loadingSceneMusic();
    EXPECT_EQ(musicSource->clip(), "music.loading");
    EXPECT_TRUE(musicSource->isPlaying());
    EXPECT_LT(musicSource->time(), 0.05);

    GameManager::setMusicOnOff(1);
    music->loadingSceneMusic();
    EXPECT_FALSE(musicSource->isPlaying());
}

// A click is placed at the drive's otherSoundEffect source in a level and at the camera in the
// home scene. The two positions differ, so a click in the wrong place is noticed.
TEST_F(SoundSwitchTest, TheClickSoundsWhereThePlayerListens) {
    buildLevel();
    menus->buttonClip = longClip("click");
    SceneObject* cab = world.create("OtherSound");
    cab->transform().setPosition({7, 2, 0});
    drive->otherSoundEffect = cab->AddComponent<AudioSource>();
    menus->buttonSoundOnOff();
    SceneObject* shot = world.engine.find("One shot audio");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->transform().position(), Vec3(7, 2, 0)) << "in a level: the cab";

    buildHome();
    menus->buttonClip = longClip("click");
    cameras[0]->transform().setPosition({0, 5, -9});
    menus->buttonSoundOnOff();
    shot = world.engine.find("One shot audio");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->transform().position(), Vec3(0, 5, -9)) << "at home: the camera";

    GameManager::setSoundOnOff(1);
    world.step(2);
    // Earlier clicks may still be sounding, so the test compares the count before and after and
    // does not expect zero.
    const long before = clicks();
    menus->buttonSoundOnOff();
    EXPECT_EQ(clicks(), before) << "sound off: no click";
}

// A drag calls the sound on every frame, and a call made while the sound is playing must be
// ignored.
TEST_F(SoundSwitchTest, TheDragSoundPlaysOncePerDragNotOncePerFrame) {
    addSoundObject();
    // 50 samples at 100 per second last 0.5 s, longer than the 20 frames of dragging below, so
    // every call in that loop after the first meets a playing source.
    AudioClips::add(std::make_shared<AudioClip>("test.drag", std::vector<float>(50, 0.1f), 100));  // half a second
    sounds->SliderDrag_S->setClip("test.drag");
    // The starts are counted on the audio backend, because isPlaying() looks the same whether the
    // sound was started once or twenty times.
    auto* device = dynamic_cast<RecordingAudioBackend*>(&AudioSystem::of(world.engine).backend());
    ASSERT_TRUE(device);
    const auto plays = [&] { return device->count("play " + std::to_string(sounds->SliderDrag_S->voice())); };

    for (int frame = 0; frame < 20; ++frame) {  // a third of a second of dragging
        sounds->SliderDrag_Sound();
        world.step();
    }
    EXPECT_EQ(plays(), 1u);

    // With the third of a second already played, this passes the clip's end at 0.5 s, and the next
    // call may start it again.
    world.runFor(0.5);  // played out
    sounds->SliderDrag_Sound();
    world.step();
    EXPECT_EQ(plays(), 2u) << "the next drag is heard again";

    // The second play must be over before sound is switched off. Otherwise the rule against
    // restarting would keep the count at 2 by itself and the switch would not be tested.
    world.runFor(1);
    GameManager::setSoundOnOff(1);
    sounds->SliderDrag_Sound();
    world.step();
    EXPECT_EQ(plays(), 2u) << "sound is off";
}

}  // namespace
}  // namespace tsim::test
