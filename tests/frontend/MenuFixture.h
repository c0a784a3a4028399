#pragma once
// Scenes for the menu tests, built in code: a level or home scene with the menu behaviour and
// its panels, the persistent "SOUND" object with a source for each effect, a music player, and
// the back key through the UI event system.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/MusicPlayer.h"
#include "audio/Sound_Manager.h"
#include "driving/DriveOutcome.h"
#include "driving/GamePlayManager.h"
#include "frontend/GeneralFunctions.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/media/AudioClips.h"
#include "platform/media/AudioListener.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"
#include "state/ResetGameState.h"
#include "support/TestWorld.h"

namespace tsim::test {

// A clip long enough that nothing plays out during a test.
inline std::string longClip(const std::string& name) {
    if (!AudioClips::has(name))
        AudioClips::add(std::make_shared<AudioClip>(name, std::vector<float>(100 * 600, 0.1f), 100));
    return name;
}

class MenuTest : public ::testing::Test {
public:  // the tests' case tables reach in
    MenuTest() {
        PrefStore::useMemory();
        resetGameState();
        events = &EventSystem::of(world.engine);
        // Every scene a button can load exists, so a load is seen in the active scene's name.
        for (const char* scene : {"Loading", "HomeScene"})
            world.engine.scenes().registerScene(scene, [](Engine&) {});
    }
    ~MenuTest() override {
        PrefStore::useMemory();
        resetGameState();
        Device::reset();
    }

    // The menu behaviour on "AllScripts" with six hidden panels (0 and 1 shown in the home scene),
    // three cameras and the light and sound buttons. Not started until the next frame.
    GeneralFunctions* addMenus() {
        SceneObject* all = world.create("AllScripts");
        menus = all->AddComponent<GeneralFunctions>();
        popups.clear();
        for (int i = 0; i < 6; ++i) {
            SceneObject* p = world.create("popup" + std::to_string(i));
            p->SetActive(false);
            popups.push_back(p);
            menus->popupBG.emplace_back(p);
        }
        cameras.clear();
        for (int i = 0; i < 3; ++i) {
            Camera* c = world.create("camera" + std::to_string(i))->AddComponent<Camera>();
            c->setEnabled(i == 0);
            cameras.push_back(c);
            menus->variousTrainCamera.emplace_back(c);
        }
        menus->changeSoundButtons = {"sound_on", "sound_off", "music_on", "music_off"};
        menus->lightOnOff = {"light_off", "light_on"};
        menus->lightImg = world.create("lightBtn")->AddComponent<Image>();
        menus->fogLight = world.create("fogLight");
        menus->fogLight->SetActive(false);
        menus->soundButton = world.create("soundBtn");
        menus->soundButton->AddComponent<Image>();
        menus->musicButton = world.create("musicBtn");
        menus->musicButton->AddComponent<Image>();
        menus->hornSound = speaker("horn");
        menus->breakSound = speaker("brake");
        return menus;
    }

    // A level scene: the menus, and a drive controller that does not run (only its throttle is
    // read) so that these tests need no track.
    void buildLevel(const std::string& scene = "level3") {
        world.engine.scenes().registerScene(scene, [this](Engine&) {
            addMenus();
            SceneObject* holder = world.create("DriveController");
            holder->SetActive(false);
            drive = holder->AddComponent<GamePlayManager>();
            throttle = world.create("Throttle")->AddComponent<Slider>();
            throttle->setMaxValue(100);
            drive->speedUpSlider = throttle;
            GamePlayManager::instance = drive;
        });
        world.engine.scenes().loadNow(scene);
        // The controller stays off; its start would begin the scene's drive.
        DriveOutcome::begin();
        world.step();
    }

    void buildHome(bool withMusic = false) {
        world.engine.scenes().registerScene("HomeScene", [this, withMusic](Engine&) {
            if (withMusic) addMusicPlayer();
            addMenus();
            popups[0]->SetActive(true);
        });
        world.engine.scenes().loadNow("HomeScene");
        world.step();
    }

    // The persistent sound object, every source set with a long clip.
    Sound_Manager* addSoundObject() {
        SceneObject* sound = world.create("SOUND");
        sound->SetActive(false);  // fields first, then it wakes
        sounds = sound->AddComponent<Sound_Manager>();
        for (Ref<AudioSource> Sound_Manager::*field :
             {&Sound_Manager::BT_Sound, &Sound_Manager::BT_Sound_2, &Sound_Manager::BT_Buy_Sound,
              &Sound_Manager::Unlock_LVL_Sound, &Sound_Manager::Loading_Sound, &Sound_Manager::Reward_Sound,
              &Sound_Manager::Not_Enough_XP_Sound, &Sound_Manager::LVL_Complete, &Sound_Manager::Rain_Sound,
              &Sound_Manager::Station_Sou, &Sound_Manager::SliderDrag_S, &Sound_Manager::Playarea_BG})
            sounds->*field = speaker("sound.source", sound);
        // The retry dialogs live under "SOUND" and survive scene changes with it.
        sounds->LVL_Require_XP_Canvas = world.create("LVL_Require_XP_Canvas", sound);
        sounds->LVL_Require_XP_Canvas->SetActive(false);
        sounds->Not_Enough_Can = world.create("Not_Enough_Can", sound);
        sounds->Not_Enough_Can->SetActive(false);
        sound->SetActive(true);
        return sounds;
    }

    MusicPlayer* addMusicPlayer() {
        SceneObject* o = world.create("Music");
        AudioSource* source = o->AddComponent<AudioSource>();
        source->setClip(longClip("music.menu"));
        source->setLoop(true);
        music = o->AddComponent<MusicPlayer>();
        music->totalMusic = {"music.menu", longClip("music.loading")};
        musicSource = source;
        return music;
    }

    AudioSource* speaker(const std::string& name, SceneObject* on = nullptr) {
        AudioSource* s = (on ? on : world.create(name + ".speaker"))->AddComponent<AudioSource>();
        s->setClip(longClip("clip." + name));
        return s;
    }

    void backPress() {
        events->backKeyDown();
        events->backKeyUp();
        world.step();
    }
    void press(const std::string& button) { menus->buttonClicked(button); }
    std::string sceneNow() { return world.engine.scenes().activeSceneName(); }
    static std::string spriteOf(const Ref<SceneObject>& button) { return button->GetComponent<Image>()->sprite; }

    TestWorld world;
    EventSystem* events = nullptr;
    GeneralFunctions* menus = nullptr;
    std::vector<SceneObject*> popups;
    std::vector<Camera*> cameras;
    GamePlayManager* drive = nullptr;
    Slider* throttle = nullptr;
    Sound_Manager* sounds = nullptr;
    MusicPlayer* music = nullptr;
    AudioSource* musicSource = nullptr;
};

}  // namespace tsim::test
