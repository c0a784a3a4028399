#pragma once
// Puts an animation clip's pose at one time onto an object tree. A track whose target cannot
// be found (a missing child, component or colour field) is reported once and skipped; the
// other tracks still apply.
#include <string>

#include "platform/media/AnimationClip.h"

namespace tsim {

class SceneObject;

class AnimationSampler {
public:
    static void apply(const AnimationClip& clip, const std::string& clipName, float time, SceneObject& root);
    // The object at a path of child names below `root` ("" is root itself), inactive ones included.
    static SceneObject* resolve(SceneObject& root, const std::string& path);
};

}  // namespace tsim
