/*
 * Forwards each call to the audio system that is current at that moment and stores nothing itself,
 * so the values follow a change of system.
 */
#include "platform/media/AudioListener.h"

#include "platform/media/AudioSystem.h"

namespace tsim {

float AudioListener::volume() { return AudioSystem::current().listenerVolume(); }
void AudioListener::setVolume(float volume) { AudioSystem::current().setListenerVolume(volume); }
bool AudioListener::paused() { return AudioSystem::current().listenerPaused(); }
void AudioListener::setPaused(bool paused) { AudioSystem::current().setListenerPaused(paused); }

}  // namespace tsim
