#pragma once
// Everything one frame will show, worked out on the CPU before anything is drawn: the view, the
// moving meshes, particle streaks, halos and the UI's vertices. Two frames that come out equal
// (and no still mesh was baked again between them) show the same picture, so the renderer need
// not draw the second: a screen where nothing moves costs the game's step and this, nothing more.
#include <cstddef>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/backends/gl/ChangedAreas.h"
#include "platform/backends/gl/ParticleSampler.h"
#include "platform/backends/gl/SceneBatcher.h"
#include "platform/backends/gl/SceneIndex.h"
#include "platform/backends/gl/SceneVertex.h"
#include "platform/backends/gl/UiVertex.h"

namespace tsim {
class Engine;
class SceneObject;
}  // namespace tsim

namespace tsim::gl {

class UiMesh;

// How the camera sees the world in one frame, and the light and air it sees it in.
struct SceneView {
    glm::mat4 viewProjection{1};
    glm::mat4 rotationProjection{1};  // the view turned but not moved: for directions
    glm::vec3 eye{0}, right{0}, up{0};
    glm::vec3 toLight{0}, lightColor{0};
    glm::vec3 zenith{0}, horizon{0};             // the sky's gradient
    glm::vec3 ambientSky{0}, ambientGround{0};   // the light sky and ground throw into shadows
    glm::vec3 clearColor{0};  // the horizon under the sky's dome, or the camera's own colour
    glm::vec3 fogColor{0};
    float fogDensity = 0;
    // The train's headlamp (the first enabled spot light on an active object): a cone of light
    // from `lampAt` along `lampAim`, out to `lampRange` metres. No lamp: a black `lampColor`.
    glm::vec3 lampAt{0}, lampAim{0, 0, 1}, lampColor{0};
    float lampRange = 0, lampCone = 1;  // lampCone: the cosine of the cone's half angle
    bool lampOn() const { return lampColor != glm::vec3(0); }
    bool sky = false;  // the dome is drawn over what the surfaces leave open
    bool operator==(const SceneView&) const = default;
};

struct FrameContent {
    int width = 0, height = 0;  // the window's, in pixels
    bool hasCamera = false;     // without one: the UI alone on a dark screen
    SceneView view;
    std::vector<SceneVertex> moving;  // opaque first, then `moving.size() - movingOpaque` see-through
    size_t movingOpaque = 0;
    std::vector<SceneVertex> lines;  // particle streaks, two vertices each
    std::vector<SceneVertex> glows;  // halos, six vertices each
    std::vector<UiVertex> ui;        // canvases in hit order, the toast on top
    // The UI's vertices up to and with the top-most see-through flat quad over most of the
    // window (a modal's dim): with the scene, the covered screen, which a popup over a still screen need not
    // draw again at every frame. 0 when nothing covers the window.
    size_t coveredVertices = 0;
    bool stillMeshesChanged = false;  // a chunk was baked again: what the GPU holds must follow
    bool sceneHidden = false;  // an opaque panel of the UI covers the whole window

    // The same picture as `other`, once the GPU holds the same still meshes.
    bool samePicture(const FrameContent& other) const;
    // The same 3D scene as `other`, seen or not.
    bool sameWorld(const FrameContent& other) const;
    // The same 3D scene as `other` (the UI may differ), or one as hidden behind the UI.
    bool sameScene(const FrameContent& other) const;
    // The same covered screen as `other`'s, up to fades under way (onlyFading) when `fadesToo`.
    bool sameCoveredScreen(const FrameContent& other, bool fadesToo) const;
};

// Whether `now` differs from `shown` only by small steps of colour over the same shapes, as a
// fade under way does from frame to frame: such a change can wait for the fade's next visible
// step rather than be drawn at every frame. A bigger step of colour (a button held down, a
// lamp switched) does not wait.
bool onlyFading(const FrameContent& now, const FrameContent& shown);
// Whether `now` differs from `shown` only by widgets that have moved less than kCreep pixels
// since (people strolling over a menu, a slow drift): the picture waits until one of them has
// moved far enough to be seen, rather than being drawn at every frame for a shift no one sees.
bool onlyCreeping(const FrameContent& now, const FrameContent& shown);
constexpr float kCreep = 0.5f;
// The largest step of a colour channel that still counts as fading, of 255.
constexpr int kFadeStep = 32;

// The end of the top-most see-through flat quad over most of a window of this size (a modal's
// dim), 0 for none.
size_t coveredVertices(const std::vector<UiVertex>& ui, int width, int height);

// The end of the UI's vertices that `now` shares with `shown` over the same scene, when what
// differs is at most a quarter of them at the end (a counter, a blinking lamp over a still
// menu): the rest can be drawn once as a covered screen. 0 when too much moves.
size_t stillVertices(const FrameContent& now, const FrameContent& shown);

// Where `now` differs from `shown`, when that is only some of the UI's triangles (a fade, a
// number counting, people strolling) over the same scene: a few areas of the window, each
// covering the changed triangles near it where they were and where they are. Nothing when the
// whole picture must be drawn again (the scene, the size or the number of triangles changed,
// or the changes cover more than `maxShare` of the window).
std::optional<std::vector<PixelRect>> changedAreas(const FrameContent& now, const FrameContent& shown, float maxShare);

class FrameBuilder {
public:
    explicit FrameBuilder(const UiMesh& ui) : ui_(ui) {}

    // Fills `out` with what the engine's scene shows now in a window of this size.
    void build(Engine& engine, int width, int height, const std::vector<const SceneObject*>& pressed, FrameContent& out);

    const SceneIndex& scene() const { return scene_; }
    const SceneBatcher& batcher() const { return batcher_; }

private:
    void buildScene(Engine& engine, int width, int height, FrameContent& out);
    void buildEffects(FrameContent& out);

    const UiMesh& ui_;
    SceneIndex scene_;  // looked at again when the engine's structure changes
    SceneBatcher batcher_;
    std::vector<ParticleStreak> streaks_;
};

}  // namespace tsim::gl
