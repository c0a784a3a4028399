/*
 * Does the arithmetic of a clip: elapsed seconds become a clip time through the wrap mode, and
 * each track turns a clip time into a value. Nothing here changes the clip. The key search relies
 * on keys being in time order.
 */
#include "platform/media/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace tsim {

Vec3 AnimationTrack::valueAt(float time) const {
    if (keys.empty()) return Vec3(0);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; the one before it starts the segment.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    // The two early returns leave a time strictly between the first and last key, so next and the
    // key before it both exist.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (property == AnimatedProperty::Active) return a.value;
    const float span = b.time - a.time;
    // Keys at 1 s and 3 s with x 10 and 20 give u = 0.25 and x = 12.5 at 1.5 s.
    const float u = span > 0 ? (time - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * u;
}

float AnimationClip::duration() const {
    // A usable explicit length wins, even when it is shorter or longer than the keys.
    if (std::isfinite(length) && length > 0) return length;
    float last = 0;
    for (const AnimationTrack& t : tracks)
        if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
    return last;
}

float AnimationClip::sampleTime(double elapsed) const {
    const double d = duration();
    if (elapsed < 0) elapsed = 0;
    switch (wrapMode) {
        case WrapMode::Once:
        case WrapMode::ClampForever: return static_cast<float>(std::min(elapsed, d));
        case WrapMode::Loop: return d > 0 ? static_cast<float>(std::fmod(elapsed, d)) : 0.0f;
        case WrapMode::PingPong: {
            if (d <= 0) return 0;
            // One round trip lasts 2 * d. With d = 2, elapsed 3 folds back to 1, and elapsed 5
            // wraps to 1 on the way out.
            const double m = std::fmod(elapsed, 2 * d);
            return static_cast<float>(m <= d ? m : 2 * d - m);
        }
    }
    return 0;
}

// The small margin lets a sum of frame times that lands just under the duration count as the end.
bool AnimationClip::finished(double elapsed) const { return wrapMode == WrapMode::Once && elapsed >= duration() - 1e-6; }

}  // namespace tsim
