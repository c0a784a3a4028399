/*
 * Walks a clip's tracks in order, finds each track's target by path, works out the value at the
 * given time and writes it to the transform, a colour's alpha or the active flag. Targets are
 * looked up afresh on every call and nothing is cached, so children may be added, renamed or
 * removed while a clip plays.
 */
#include "platform/media/AnimationSampler.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace tsim {

namespace {

// Logged once because a playing clip is applied every frame and would repeat the same message.
void report(const std::string& clipName, const SceneObject& root, const AnimationTrack& track, const std::string& problem) {
    log::errorOnce("animation clip \"" + clipName + "\" on \"" + root.name() + "\", track \"" + track.path + "\": " + problem);
}

void applyAlpha(const AnimationTrack& track, float alpha, SceneObject& target, const std::string& clipName, SceneObject& root) {
    Component* c = target.GetComponent(track.componentType);
    if (!c) return report(clipName, root, track, "\"" + target.name() + "\" has no " + track.componentType);
    const FieldInfo* f = c->typeInfo().findField(track.field);
    if (!f || f->type->kind != FieldKind::Color)
        return report(clipName, root, track, track.componentType + " has no colour field \"" + track.field + "\"");
    // The cast is valid only because the field's kind was checked above. The other colour channels
    // keep their values, and alpha is written without limiting it.
    static_cast<Color*>(f->address(*c))->a = alpha;
}

}  // namespace

// Steps down one name at a time and stops with null at the first missing child. Empty names are
// passed over, so "Panel//Icon/" finds the same object as "Panel/Icon".
SceneObject* AnimationSampler::resolve(SceneObject& root, const std::string& path) {
    SceneObject* at = &root;
    size_t begin = 0;
    while (at && begin < path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        if (end > begin) at = at->findChild(std::string_view(path).substr(begin, end - begin));
        begin = end + 1;
    }
    return at;
}

void AnimationSampler::apply(const AnimationClip& clip, const std::string& clipName, float time, SceneObject& root) {
    for (const AnimationTrack& track : clip.tracks) {
        // valueAt gives zero for a track without keys, which would move the target to the origin
        // or shrink it to nothing.
        if (track.keys.empty()) continue;
        SceneObject* target = resolve(root, track.path);
        if (!target) {
            report(clipName, root, track, "no such child");
            continue;
        }
        // When two tracks drive the same property of one object, the later track in the list wins.
        const Vec3 v = track.valueAt(time);
        Transform& t = target->transform();
        switch (track.property) {
            case AnimatedProperty::LocalPosition: t.setLocalPosition(v); break;
            case AnimatedProperty::LocalRotation: t.setLocalEulerAngles(v); break;
            case AnimatedProperty::LocalScale: t.setLocalScale(v); break;
            case AnimatedProperty::ColorAlpha: applyAlpha(track, v.x, *target, clipName, root); break;
            case AnimatedProperty::Active: target->SetActive(v.x > 0.5f); break;
        }
    }
}

}  // namespace tsim
