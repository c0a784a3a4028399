#include "audio/MusicPlayer.h"

#include "audio/SoundObject.h"
#include "platform/core/SceneError.h"
#include "platform/media/AudioSource.h"
#include "state/GameManager.h"

namespace tsim {

TSIM_REGISTER(MusicPlayer);

Ref<MusicPlayer> MusicPlayer::instance;

void MusicPlayer::describe(TypeInfo& t) {
    t.field("totalMusic", &MusicPlayer::totalMusic);
    t.method("musicPlayerOnOff", &MusicPlayer::musicPlayerOnOff);
    t.method("loadingSceneMusic", &MusicPlayer::loadingSceneMusic);
}

void MusicPlayer::Start() {
    instance = this;
    audio = GetComponent<AudioSource>();
    source().Play();
    // The menus apply the switch when they start, but they may have started first.
    if (!GameManager::isMusicOnOff()) source().Pause();
    // Rain belongs to a drive; the music takes over.
    if (Sound_Manager* sound = activeSoundManager()) sound->Rain_Sound_Stop();
}

AudioSource& MusicPlayer::source() {
    if (!audio) throwSceneError(*this, "audio", "the music player's object has no AudioSource");
    return *audio;
}

void MusicPlayer::musicPlayerOnOff() {
    AudioSource& music = source();
    if (!GameManager::isMusicOnOff()) {
        music.Pause();
        return;
    }
    music.setClip(at(totalMusic, kMenuMusic, *this, "totalMusic"));
    // Continue a paused tune; a new clip (or one never started) starts from the beginning.
    if (music.isPaused())
        music.UnPause();
    else if (!music.isPlaying())
        music.Play();
}

void MusicPlayer::loadingSceneMusic() {
    AudioSource& music = source();
    if (!GameManager::isMusicOnOff()) {
        music.Pause();
        return;
    }
    music.setClip(at(totalMusic, kLoadingMusic, *this, "totalMusic"));
    music.Play();
}

}  // namespace tsim
