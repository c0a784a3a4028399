#include "SoundStart.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/backends/al/OpenAlBackend.h"
#include "platform/core/Engine.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/MixingAudioBackend.h"

namespace tsim {

MixingAudioBackend* startSound(Engine& engine, const GameOptions& o) {
    if (!o.recordAudio.empty()) {
        auto mixer = std::make_unique<MixingAudioBackend>();
        MixingAudioBackend* recorder = mixer.get();
        AudioSystem::of(engine).setBackend(std::move(mixer));
        return recorder;
    }
    if (o.scripted() || o.mute) return nullptr;
    std::string problem;
    if (auto audio = al::OpenAlBackend::open(problem))
        AudioSystem::of(engine).setBackend(std::move(audio));
    else
        std::fprintf(stderr, "train-game: playing without sound: %s\n", problem.c_str());
    return nullptr;
}

}  // namespace tsim
