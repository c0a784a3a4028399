#include "platform/backends/gl/SceneIndex.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/media/Camera.h"
#include "platform/media/Glow.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleEffect.h"

namespace tsim::gl {

void SceneIndex::rescan(Engine& engine) {
    meshes_.clear();
    glows_.clear();
    particles_.clear();
    cameras_.clear();
    for (SceneObject* object : engine.objects()) {
        for (const auto& c : object->components()) {
            Component* component = c.get();
            if (auto* mesh = dynamic_cast<MeshRenderer*>(component)) meshes_.push_back(mesh);
            else if (auto* glow = dynamic_cast<const Glow*>(component)) glows_.push_back(glow);
            else if (auto* effect = dynamic_cast<const ParticleEffect*>(component)) particles_.push_back(effect);
            else if (auto* camera = dynamic_cast<Camera*>(component)) cameras_.push_back(camera);
        }
    }
}

const Camera* SceneIndex::mainCamera() const {
    std::vector<Camera*> live;
    for (Camera* c : cameras_)
        if (c->enabled() && c->gameObject().activeInHierarchy()) live.push_back(c);
    return Camera::highestDepth(live);
}

}  // namespace tsim::gl
