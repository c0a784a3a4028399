/*
 * Stands in for a sound device by writing each call into a voice record and a text log. Calls on
 * an existing voice go through find first, which yields the record to change or logs and counts
 * the bad call, so the callers just return on null. Playback does not end by itself, since no time
 * passes here: a voice counts as playing until stop or destroyVoice.
 */
#include "platform/media/RecordingAudioBackend.h"

#include <cstdio>

#include "platform/media/AudioClip.h"

namespace tsim {

namespace {
std::string num(double v) {
    // %g drops trailing zeros and keeps six significant digits, so log lines read 0.5 or 1, not
    // 0.500000.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
std::string id(VoiceId v) { return std::to_string(v); }
}  // namespace

void RecordingAudioBackend::note(std::string line) {
    log_.push_back(std::move(line));
    // The oldest line falls off the front, so count sees the retained lines and not the whole run.
    if (log_.size() > kLogLimit) log_.pop_front();
}

RecordedVoice* RecordingAudioBackend::find(VoiceId v, const char* call) {
    auto it = voices_.find(v);
    if (it != voices_.end()) return &it->second;
    ++badCalls_;
    note(std::string("bad ") + call + " " + id(v));
    return nullptr;
}

VoiceId RecordingAudioBackend::createVoice() {
    // Ids rise from 1 and are not reused, so a late call on a destroyed voice is caught as bad
    // instead of reaching a newer voice.
    const VoiceId v = nextId_++;
    voices_[v] = RecordedVoice{};
    note("create " + id(v));
    return v;
}

void RecordingAudioBackend::destroyVoice(VoiceId v) {
    if (!find(v, "destroy")) return;
    voices_.erase(v);
    note("destroy " + id(v));
}

void RecordingAudioBackend::play(VoiceId v, const AudioClip& clip, double from) {
    RecordedVoice* r = find(v, "play");
    if (!r) return;
    r->clip = clip.name();
    r->playing = true;
    // A new play also lifts an earlier pause; loop, volume, pitch and placement carry over.
    r->paused = false;
    r->startedFrom = from;
    ++r->plays;
    note("play " + id(v) + " " + clip.name() + " from " + num(from));
}

void RecordingAudioBackend::stop(VoiceId v) {
    RecordedVoice* r = find(v, "stop");
    if (!r) return;
    r->playing = false;
    r->paused = false;
    note("stop " + id(v));
}

void RecordingAudioBackend::pause(VoiceId v) {
    RecordedVoice* r = find(v, "pause");
    if (!r) return;
    // playing is left alone, so resume can make the voice sound again just by clearing this flag.
    r->paused = true;
    note("pause " + id(v));
}

void RecordingAudioBackend::resume(VoiceId v) {
    RecordedVoice* r = find(v, "resume");
    if (!r) return;
    r->paused = false;
    note("resume " + id(v));
}

void RecordingAudioBackend::setLoop(VoiceId v, bool loop) {
    RecordedVoice* r = find(v, "loop");
    if (!r) return;
    r->loop = loop;
    note("loop " + id(v) + (loop ? " on" : " off"));
}

void RecordingAudioBackend::setVolume(VoiceId v, float volume) {
    RecordedVoice* r = find(v, "volume");
    if (!r) return;
    r->volume = volume;
    note("volume " + id(v) + " " + num(volume));
}

void RecordingAudioBackend::setPitch(VoiceId v, float pitch) {
    RecordedVoice* r = find(v, "pitch");
    if (!r) return;
    r->pitch = pitch;
    note("pitch " + id(v) + " " + num(pitch));
}

void RecordingAudioBackend::setPlacement(VoiceId v, bool spatial, const Vec3& p) {
    RecordedVoice* r = find(v, "place");
    if (!r) return;
    r->spatial = spatial;
    r->position = p;
    note("place " + id(v) + (spatial ? " at " + num(p.x) + " " + num(p.y) + " " + num(p.z) : " flat"));
}

void RecordingAudioBackend::setListenerVolume(float volume) {
    listenerVolume_ = volume;
    note("listener volume " + num(volume));
}

void RecordingAudioBackend::setListenerPose(const Vec3& p, const Quat&) {
    listenerPosition_ = p;
    note("listener at " + num(p.x) + " " + num(p.y) + " " + num(p.z));
}

const RecordedVoice* RecordingAudioBackend::voice(VoiceId v) const {
    // A query does not go through find: asking for an unknown voice is neither logged nor counted.
    auto it = voices_.find(v);
    return it == voices_.end() ? nullptr : &it->second;
}

std::vector<VoiceId> RecordingAudioBackend::voices() const {
    std::vector<VoiceId> out;
    for (const auto& [v, r] : voices_) out.push_back(v);
    return out;
}

std::vector<VoiceId> RecordingAudioBackend::soundingVoices() const {
    std::vector<VoiceId> out;
    for (const auto& [v, r] : voices_)
        if (r.playing && !r.paused) out.push_back(v);
    return out;
}

size_t RecordingAudioBackend::count(const std::string& text) const {
    size_t n = 0;
    // rfind from position 0 can match only at the start, so this is a prefix test.
    for (const std::string& line : log_)
        if (line == text || line.rfind(text + " ", 0) == 0) ++n;
    return n;
}

}  // namespace tsim
