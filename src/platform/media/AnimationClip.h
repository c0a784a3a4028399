#pragma once
// An animation clip as data: keyframed tracks, each moving one property of the animated
// object or of a child reached by a path of names ("Panel/Icon"). Clips live in the
// AnimationClips library by name; content files describe them (see MediaAssetReader).
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace tsim {

// What happens at the end of a clip: Once stops on the last pose, Loop starts over, PingPong
// runs back and forth, ClampForever holds the last pose and keeps playing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

enum class AnimatedProperty {
    LocalPosition,  // Vec3
    LocalRotation,  // Euler degrees, interpolated per angle (0 to 360 is a full turn)
    LocalScale,     // Vec3
    ColorAlpha,     // the alpha of a Color field of a component, both named (e.g. "Image", "color")
    Active,         // the object's active flag: on while the key's value is above 0.5; no blending
};

struct Keyframe {
    float time = 0;
    Vec3 value{0, 0, 0};  // single-valued properties use x
};

struct AnimationTrack {
    std::string path;  // "" is the animated object itself
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::string componentType;  // ColorAlpha only
    std::string field;          // ColorAlpha only
    std::vector<Keyframe> keys; // in time order

    // Linear between keys, the first key's value before it and the last key's after it;
    // Active tracks step. A track without keys gives zero.
    Vec3 valueAt(float time) const;
};

struct AnimationClip {
    WrapMode wrapMode = WrapMode::Once;
    float length = 0;  // seconds; 0 means the time of the last key
    std::vector<AnimationTrack> tracks;

    float duration() const;
    // The clip time shown `elapsed` seconds after the start, given the wrap mode.
    float sampleTime(double elapsed) const;
    // A Once clip is over once `elapsed` reaches its duration.
    bool finished(double elapsed) const;
};

}  // namespace tsim
