#include "platform/media/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(Camera);

namespace {
// Every camera alive, in the order they were made: a level holds tens of thousands of objects
// and a handful of cameras, and the sound's listener asks for the main one every frame.
thread_local std::vector<Camera*> g_cameras;
}  // namespace

Camera::Camera() { g_cameras.push_back(this); }

namespace {
constexpr float kPi = 3.14159265f;
}

Camera::~Camera() { g_cameras.erase(std::remove(g_cameras.begin(), g_cameras.end(), this), g_cameras.end()); }

void Camera::describe(TypeInfo& t) {
    t.field("depth", &Camera::depth);
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClipPlane", &Camera::nearClipPlane);
    t.field("farClipPlane", &Camera::farClipPlane);
    t.enumField("clearFlags", &Camera::clearFlags, {"sky", "solidColor", "depthOnly"});
    t.field("backgroundColor", &Camera::backgroundColor);
    t.field("fitAspect", &Camera::fitAspect);
}

float Camera::effectiveFieldOfView() const {
    // NaN and infinity give 60, while a finite 200 is limited to 179.
    return std::isfinite(fieldOfView) ? std::clamp(fieldOfView, 1.0f, 179.0f) : 60.0f;
}

float Camera::fieldOfViewAt(float aspect) const {
    const float fov = effectiveFieldOfView();
    if (!(fitAspect > 0) || !std::isfinite(fitAspect) || !(aspect > 0) || !std::isfinite(aspect) || aspect >= fitAspect) return fov;
    // The same half-width on the image plane as at fitAspect: tan(h/2) = tan(v/2) · aspect.
    const float halfTan = std::tan(fov * kPi / 360.0f) * fitAspect / aspect;
    return std::min(179.0f, std::atan(halfTan) * 360.0f / kPi);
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
    for (Camera* c : g_cameras)
        if (c->attached() && !c->removed() && &c->gameObject().engine() == &engine && !c->gameObject().destroyed() && c->gameObject().activeInHierarchy() && c->enabled())
            out.push_back(c);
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
