/*
 * Registers the camera's fields by name, turns its settings into usable values and picks the
 * camera to see through. main builds the list with allCameras and hands it to highestDepth, so
 * each call scans all the engine's objects.
 */
#include "platform/media/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(Camera);

void Camera::describe(TypeInfo& t) {
    t.field("depth", &Camera::depth);
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClipPlane", &Camera::nearClipPlane);
    t.field("farClipPlane", &Camera::farClipPlane);
    t.enumField("clearFlags", &Camera::clearFlags, {"sky", "solidColor", "depthOnly"});
    t.field("backgroundColor", &Camera::backgroundColor);
}

float Camera::effectiveFieldOfView() const {
    // NaN and infinity give 60, while a finite 200 is limited to 179.
    return std::isfinite(fieldOfView) ? std::clamp(fieldOfView, 1.0f, 179.0f) : 60.0f;
}

float Camera::effectiveNear() const {
    return std::isfinite(nearClipPlane) && nearClipPlane > 0.001f ? nearClipPlane : 0.001f;
}

float Camera::effectiveFar() const {
    const float n = effectiveNear();
    // A far plane at or before the near one is replaced: near 0.3 with far 0.1 gives 300.
    return std::isfinite(farClipPlane) && farClipPlane > n ? farClipPlane : n * 1000;
}

std::vector<Camera*> Camera::allCameras(Engine& engine) {
    std::vector<Camera*> out;
    for (SceneObject* o : engine.objects()) {
        if (!o->activeInHierarchy()) continue;
        for (Camera* c : o->GetComponents<Camera>())
            if (c->enabled()) out.push_back(c);
    }
    // The stable sort keeps equal depths in engine order, which highestDepth relies on to return
    // the first.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::highestDepth(const std::vector<Camera*>& cameras) {
    Camera* best = nullptr;
    // The strict comparison keeps the earlier camera on a tie.
    for (Camera* c : cameras)
        if (!best || c->depth > best->depth) best = c;
    return best;
}

Camera* Camera::main(Engine& engine) { return highestDepth(allCameras(engine)); }

Camera* Camera::main() { return main(Engine::current()); }

}  // namespace tsim
