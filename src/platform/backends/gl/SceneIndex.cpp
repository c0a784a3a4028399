#include "platform/backends/gl/SceneIndex.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/media/Camera.h"
#include "platform/media/Glow.h"
#include "platform/media/Light.h"
#include "platform/media/Sky.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleEffect.h"
#include "platform/ui/Canvas.h"

namespace tsim::gl {

bool SceneIndex::refresh(Engine& engine) {
    // The engine is compared as well, since two engines may have the same version number.
    if (seenEngine_ == &engine && seenVersion_ == engine.structureVersion()) return false;
    rescan(engine);
    return true;
}

void SceneIndex::rescan(Engine& engine) {
    meshes_.clear();
    lights_.clear();
    skies_.clear();
    glows_.clear();
    particles_.clear();
    cameras_.clear();
    canvases_.clear();
    for (SceneObject* object : engine.objects()) {
        bool canvasSeen = false;
        for (const auto& c : object->components()) {
            Component* component = c.get();
            if (auto* mesh = dynamic_cast<MeshRenderer*>(component)) meshes_.push_back(mesh);
            else if (auto* light = dynamic_cast<const Light*>(component)) lights_.push_back(light);
            else if (auto* sky = dynamic_cast<const Sky*>(component)) skies_.push_back(sky);
            else if (auto* glow = dynamic_cast<const Glow*>(component)) glows_.push_back(glow);
            else if (auto* effect = dynamic_cast<const ParticleEffect*>(component)) particles_.push_back(effect);
            else if (auto* camera = dynamic_cast<Camera*>(component)) cameras_.push_back(camera);
            else if (auto* canvas = dynamic_cast<Canvas*>(component); canvas && !canvasSeen) {
                canvasSeen = true;  // an object's first canvas is the one that counts
                if (Canvas::of(*object) == canvas) canvases_.push_back(canvas);
            }
        }
    }
    seenEngine_ = &engine;
    seenVersion_ = engine.structureVersion();
}

const Camera* SceneIndex::mainCamera() const {
    std::vector<Camera*> live;
    // Filtered on every call, because switching a camera on or off need not cause a rescan.
    for (Camera* c : cameras_)
        if (c->enabled() && c->gameObject().activeInHierarchy()) live.push_back(c);
    return Camera::highestDepth(live);
}

std::vector<Canvas*> SceneIndex::canvasesInDrawOrder() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so equals keep load order: orders 1, 0, 1 give the second canvas, then the first,
    // then the third.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

}  // namespace tsim::gl
