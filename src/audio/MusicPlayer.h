#pragma once
// The menu and loading music of a scene, played by the audio source on the player's own object.
// It starts with its scene whatever the music switch says; the menu behaviour applies the switch
// when it starts and at each toggle.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class AudioSource;

class MusicPlayer : public Behaviour {
    TSIM_TYPE(MusicPlayer, Behaviour)
public:
    static void describe(TypeInfo& t);

    // The player of the latest scene to start one.
    static Ref<MusicPlayer> instance;

    std::vector<std::string> totalMusic;  // clips: 0 menu music, 1 loading music

    void Start() override;

    // The menu music when music is on (continuing where it paused), else silence.
    void musicPlayerOnOff();
    // The loading music from its start when music is on, else silence.
    void loadingSceneMusic();

    static constexpr int kMenuMusic = 0;
    static constexpr int kLoadingMusic = 1;

private:
    AudioSource& source();

    Ref<AudioSource> audio;
};

}  // namespace tsim
