#include "platform/backends/web/WebAudioOutput.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/MixingAudioBackend.h"

namespace {

tsim::MixingAudioBackend* g_mixer = nullptr;
std::vector<float> g_block;

}  // namespace

// The page's script node asks for the next `frames` stereo frames, interleaved.
extern "C" EMSCRIPTEN_KEEPALIVE float* tsim_web_audio_fill(int frames) {
    g_block.assign(2 * static_cast<size_t>(frames > 0 ? frames : 0), 0.0f);
    if (g_mixer && frames > 0) g_mixer->mix(g_block.data(), frames);
    return g_block.data();
}

// The page's audio graph: a context, a script node of two outputs that the mixer fills, and the
// speakers. An AudioWorklet would need the mixer on its own thread; the script node keeps it
// on the game's. Returns the context's sample rate, 0 when the browser has no Web Audio. What
// the page has heard is counted for its tests (Module.audioFramesRendered, Module.audioPeak).
EM_JS(int, tsim_web_audio_open, (), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context;
    try {
        context = new Context({latencyHint : "interactive"});
    } catch (e) {
        return 0;
    }
    var node = context.createScriptProcessor(2048, 0, 2);
    Module["audioFramesRendered"] = 0;
    Module["audioPeak"] = 0;
    node.onaudioprocess = function(event) {
        var out = event.outputBuffer;
        var n = out.length;
        var at = _tsim_web_audio_fill(n) >> 2;
        var left = out.getChannelData(0), right = out.getChannelData(1);
        var peak = 0;
        for (var i = 0; i < n; i++) {
            var l = HEAPF32[at + 2 * i], r = HEAPF32[at + 2 * i + 1];
            left[i] = l;
            right[i] = r;
            peak = Math.max(peak, Math.abs(l), Math.abs(r));
        }
        Module["audioFramesRendered"] += n;
        Module["audioPeak"] = Math.max(Module["audioPeak"], peak);
    };
    node.connect(context.destination);
    Module["audioContext"] = context;
    Module["audioNode"] = node;  // held, or the browser may collect it and go quiet
    if (context.state == "suspended") context.resume();
    return context.sampleRate;
});

EM_JS(void, tsim_web_audio_run, (int running), {
    var context = Module["audioContext"];
    if (!context) return;
    if (running && context.state == "suspended") context.resume();
    if (!running && context.state == "running") context.suspend();
});

namespace tsim {

std::unique_ptr<WebAudioOutput> WebAudioOutput::open(Engine& engine) {
    const int rate = tsim_web_audio_open();
    if (rate <= 0) return nullptr;
    auto mixer = std::make_unique<MixingAudioBackend>(MixingAudioBackend::Mode::Pulled, rate);
    g_mixer = mixer.get();
    AudioSystem::of(engine).setBackend(std::move(mixer));
    return std::unique_ptr<WebAudioOutput>(new WebAudioOutput(g_mixer));
}

WebAudioOutput::~WebAudioOutput() {
    tsim_web_audio_run(0);
    if (g_mixer == mixer_) g_mixer = nullptr;
}

void WebAudioOutput::setRunning(bool running) { tsim_web_audio_run(running ? 1 : 0); }

}  // namespace tsim
