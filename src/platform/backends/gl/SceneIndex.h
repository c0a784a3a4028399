#pragma once
// The parts of the scene the renderer draws (mesh renderers, glows, particle effects) and the
// cameras, found in one pass over the objects instead of one pass each. Kept in load order,
// active or not: users check activeInHierarchy() and enabled() as they draw.
#include <vector>

namespace tsim {
class Camera;
class Engine;
class Glow;
class MeshRenderer;
class ParticleEffect;
class SceneObject;
}  // namespace tsim

namespace tsim::gl {

class SceneIndex {
public:
    // Looks at every object again.
    void rescan(Engine& engine);

    const std::vector<MeshRenderer*>& meshes() const { return meshes_; }
    const std::vector<const Glow*>& glows() const { return glows_; }
    const std::vector<const ParticleEffect*>& particles() const { return particles_; }
    // The camera the scene is seen through: the enabled one of highest depth on an active object.
    const Camera* mainCamera() const;

private:
    std::vector<MeshRenderer*> meshes_;
    std::vector<const Glow*> glows_;
    std::vector<const ParticleEffect*> particles_;
    std::vector<Camera*> cameras_;
};

}  // namespace tsim::gl
