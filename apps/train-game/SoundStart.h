#pragma once
// The desktop's sound: OpenAL on the machine's sound device, or the software mixer recording
// the run (the browser plays that mixer through its own audio graph: apps/web).
#include "GameOptions.h"

namespace tsim {

class Engine;
class MixingAudioBackend;

// Sound for a player's run; scripted runs and --mute play none.
// With --record-audio the software mixer records instead of a device playing: it is returned.
MixingAudioBackend* startSound(Engine& engine, const GameOptions& options);

}  // namespace tsim
