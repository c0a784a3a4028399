#pragma once
// The parts of the scene the renderer draws (mesh renderers, lights, glows, particle effects,
// canvases) and the cameras, found in one pass over the objects and kept until the engine's
// structure changes (an object or component comes or goes, a parent changes, a scene loads):
// a frame that only moves and switches things finds them without looking at every object.
// Kept in load order, active or not: users check activeInHierarchy() and enabled() as they draw.
#include <vector>

namespace tsim {
class Camera;
class Canvas;
class Engine;
class Glow;
class Light;
class Sky;
class MeshRenderer;
class ParticleEffect;
class SceneObject;
}  // namespace tsim

namespace tsim::gl {

class SceneIndex {
public:
    // Looks at every object again if the engine's structure has changed since the last look
    // (or it is another engine); true when it did.
    bool refresh(Engine& engine);
    // Looks at every object again.
    void rescan(Engine& engine);

    const std::vector<MeshRenderer*>& meshes() const { return meshes_; }
    const std::vector<const Light*>& lights() const { return lights_; }
    const std::vector<const Sky*>& skies() const { return skies_; }
    const std::vector<const Glow*>& glows() const { return glows_; }
    const std::vector<const ParticleEffect*>& particles() const { return particles_; }
    // The camera the scene is seen through: the enabled one of highest depth on an active object.
    const Camera* mainCamera() const;
    // The enabled root canvases on active objects, by sorting order (load order among equals).
    std::vector<Canvas*> canvasesInDrawOrder() const;
    // The engine's structure version at the last look.
    unsigned long long seenVersion() const { return seenVersion_; }

private:
    std::vector<MeshRenderer*> meshes_;
    std::vector<const Light*> lights_;
    std::vector<const Sky*> skies_;
    std::vector<const Glow*> glows_;
    std::vector<const ParticleEffect*> particles_;
    std::vector<Camera*> cameras_;
    std::vector<Canvas*> canvases_;  // root canvases only
    const Engine* seenEngine_ = nullptr;
    unsigned long long seenVersion_ = 0;
};

}  // namespace tsim::gl
