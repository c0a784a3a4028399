#pragma once
// The game's own software mixer played through the page's Web Audio graph, so the browser hears
// the same mix as a recording of the run: a script node on the page's thread asks the mixer for
// each block of samples as the sound card needs it (the mixer and the game share that thread, so
// no locks). Opened only after the player's first touch or key, when browsers allow sound; it
// falls silent (the context suspended) while the game is paused.
#include <memory>

namespace tsim {

class Engine;
class MixingAudioBackend;

class WebAudioOutput {
public:
    // Hands a pulled mixer to the engine's audio and connects it to the page's speakers; null
    // when the browser has no Web Audio (the game then plays without sound).
    static std::unique_ptr<WebAudioOutput> open(Engine& engine);
    ~WebAudioOutput();
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;

    void setRunning(bool running);

private:
    explicit WebAudioOutput(MixingAudioBackend* mixer) : mixer_(mixer) {}
    MixingAudioBackend* mixer_;  // owned by the engine's audio system
};

}  // namespace tsim
