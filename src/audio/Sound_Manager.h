#pragma once
// The game's sound effects, on the persistent object named "SOUND". Every effect obeys the sound
// switch, the drive's background loop the music switch; stopping a loop mostly works whatever
// the switches say, so a switched-off sound can always be silenced. The same object carries the
// two dialogs of the paid retry offered on the result popups.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class AudioSource;
class SceneObject;

class Sound_Manager : public Behaviour {
    TSIM_TYPE(Sound_Manager, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<AudioSource> BT_Sound;             // button click
    Ref<AudioSource> BT_Sound_2;           // alert or dialog opening
    Ref<AudioSource> BT_Buy_Sound;         // purchase
    Ref<AudioSource> Unlock_LVL_Sound;     // level unlocked
    Ref<AudioSource> Loading_Sound;        // loading screen
    Ref<AudioSource> Reward_Sound;         // reward collected
    Ref<AudioSource> Not_Enough_XP_Sound;  // not enough coins
    Ref<AudioSource> LVL_Complete;         // level completed
    Ref<AudioSource> Rain_Sound;           // rain loop
    Ref<AudioSource> Station_Sou;          // station ambience
    Ref<AudioSource> SliderDrag_S;         // throttle slider drag
    static Ref<Sound_Manager> instance;    // the one live sound manager
    Ref<AudioSource> Playarea_BG;          // background loop of a drive
    Ref<SceneObject> LVL_Require_XP_Canvas;  // retry offer dialog
    Ref<SceneObject> Not_Enough_Can;         // not-enough-coins dialog

    // The first copy serves the whole run; copies met in later scenes remove themselves.
    void Awake() override;

    // ---- effects (sound switch) ----
    void BT_CLICK_Sound();
    void Alert_Open_Sound();
    void BT_BUY_CLICK_Sound();
    void BT_Unlock_LVL_Sound();
    void Loading_SC_Sound();
    void Loading_SC_Sound_Stop();  // the one stop behind the sound switch
    void Rain_Sound_Start();
    void Rain_Sound_Stop();        // always
    void Station_Sound_Start();
    void Station_Sound_Stop();     // always
    void SliderDrag_Sound();       // not restarted while it plays
    void BT_GetReward_Sound();
    void BT_XP_NOT_Sound();
    void LVL_Complete_Sound();
    void GameOver_Sound();         // silent

    // ---- the drive's background loop (music switch) ----
    void Game_PlaySound_Start();
    void Game_PlaySound_Stop();    // always

    // ---- paid retry of a level ----
    void BT_XP_Require_For_LVL_OPEN();  // offer the retry, or say the coins are not enough
    void NOT_XP_DIALOG_OPEN();
    void BT_FreeXP();
    void BT_XP_Require_Claim();         // pay the fuel again and reload the level

private:
    // A missing source is reported once and only that sound is skipped.
    AudioSource* source(const Ref<AudioSource>& ref, const char* field) const;
    void play(const Ref<AudioSource>& ref, const char* field) const;
    void playIfSoundOn(const Ref<AudioSource>& ref, const char* field) const;
    void stop(const Ref<AudioSource>& ref, const char* field) const;
    void setDialog(const Ref<SceneObject>& dialog, const char* field, bool shown) const;
};

}  // namespace tsim
