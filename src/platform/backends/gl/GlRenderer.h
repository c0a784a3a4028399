#pragma once
// Draws what an engine's scene holds, once per frame, into the current GL ES 3 context:
// the sky (or the camera's clear colour), the mesh renderers through the main camera
// (the enabled camera of highest depth), particle streaks, glow halos, then every canvas on
// top. Needs a current context when made and whenever it draws; lives no longer than it.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/gl/Gl.h"
#include "platform/backends/gl/FarDetail.h"
#include "platform/backends/gl/FrameBuilder.h"
#include "platform/backends/gl/Frustum.h"
#include "platform/backends/gl/GlProgram.h"
#include "platform/backends/gl/ParticleSampler.h"
#include "platform/backends/gl/RenderScale.h"
#include "platform/backends/gl/SceneBatcher.h"
#include "platform/backends/gl/SceneIndex.h"
#include "platform/backends/gl/UiLayers.h"
#include "platform/backends/gl/UiVertex.h"

namespace tsim {
class Engine;
class SceneObject;
}  // namespace tsim

namespace tsim::gl {

class AtlasImage;
class FontAtlas;
class SpriteIcons;
class UiMesh;

struct FrameStats {
    int drawCalls = 0;
    size_t sceneVertices = 0;        // in the scene's buffers
    size_t staticVerticesDrawn = 0;  // of the static ones, those in chunks the camera may see
    size_t uiVertices = 0;
    float scale = 1;  // the share of the window the scene was drawn at
    int samples = 0;  // and its smoothing: 0 for none
    // The UI's triangles drawn, by the area they cover in windows: opaque, and blended flat,
    // rounded and from the atlas (what each pixel of them costs differs).
    float uiOpaqueFill = 0;
    float uiBlendedFill[3] = {0, 0, 0};
    // The share of the window drawn again; the rest was kept from the picture before.
    float redrawnShare = 0;
};

class GlRenderer {
public:
    // The side of the one-channel atlas that holds the font's glyphs and the sprite pictures.
    static constexpr int kAtlasSide = 2048;

    // Builds the atlas and sets the shaders compiling. A font that cannot be read is reported
    // in fontProblem() and texts are left out.
    explicit GlRenderer(const std::string& fontPath);
    // Waits for the shaders (other work can go on before, while the GPU compiles them); one
    // that does not build throws std::runtime_error with its log. Before the first draw.
    void checkShaders();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // `pressed`: the objects of the buttons held down now, drawn pressed. Draws only when the
    // picture differs from the one drawn last (or `always`); false when nothing was drawn, and
    // the picture on screen is still the right one.
    bool render(Engine& engine, int width, int height, const std::vector<const SceneObject*>& pressed = {}, bool always = false);
    // Learns whether the window's back buffer still holds the last picture after a swap (a
    // copy to the screen rather than a flip or a cleared page), by drawing two plain frames and
    // swapping each. Only then does a frame that changes a small part of the UI draw that part
    // alone over the picture kept; else every frame that changes is drawn whole.
    void learnWhetherSwapKeepsPicture(int width, int height, const std::function<void()>& swap);
    bool swapKeepsPicture() const { return swapKeepsPicture_; }
    // While a level loads: draws the scene unseen, so the first frames find its chunks baked
    // and on the GPU and the shaders built; when the choice is automatic, also times a plain
    // and a smoothed frame and leaves smoothing out at once if it does not fit. The next
    // render() is then timed as the first frame.
    void warmUp(Engine& engine, int width, int height);

    // The share of the window's size the 3D scene is drawn at, then stretched over the window;
    // the UI is drawn over it at full size. `chosen`: a share (RenderScale::kFloor..1) kept
    // fixed, or 0 for one chosen from the time between frames (see RenderScale). Full size
    // until chosen.
    void chooseRenderScale(float chosen);
    float renderScale() const { return scaleChoice_.scale(); }
    // The multisampling the scene is drawn with now: 0 for none.
    int sceneSamples() const { return std::min(scaleChoice_.samples(), maxSamples_); }
    // Seconds since a frame last changed more than a small part of the window: a screen whose
    // only motion is a few small figures and fades is quiet.
    double quietSeconds() const;
    // The renderer's own time on the CPU in the last render(), milliseconds.
    double lastRenderMs() const { return lastRenderMs_; }

    // The picture last drawn, RGBA rows from the top; call before the buffers are swapped.
    std::vector<uint8_t> readPixels(int width, int height) const;

    // Waits until the GPU has drawn everything asked of it (for timing).
    void finish() const { glFinish(); }

    const std::string& fontProblem() const { return fontProblem_; }
    const FrameStats& lastFrame() const { return stats_; }
    const SceneBatcher& batcher() const { return builder_->batcher(); }

private:
    struct Buffer {
        GLuint vao = 0, vbo = 0;
        size_t capacity = 0;
    };
    // A static chunk's copy on the GPU: its grained vertices, its other opaque ones, then its
    // see-through ones, each with what the far bands draw first (StaticChunk).
    struct ChunkBuffer {
        Buffer buffer;
        uint64_t revision = 0;
        size_t grainedCount = 0, opaqueCount = 0, transparentCount = 0;
        size_t grainedIn[FarDetail::kBands] = {}, opaqueIn[FarDetail::kBands] = {}, transparentIn[FarDetail::kBands] = {};
        Vec3 min{0.0f}, max{0.0f};
        Vec3 detailMin{0.0f}, detailMax{0.0f};
    };
    struct VisibleChunk {
        float distance;  // to its nearest point
        int band;        // of distance, by its nearest part a far band leaves out
        ChunkBuffer* chunk;
    };
    // Where the scene is drawn when it is drawn smaller than the window or smoothed: without
    // smoothing straight into a texture (with its depth); smoothed into multisample buffers,
    // resolved into the texture by a blit. The texture is then stretched over the window, whose
    // own buffers have no multisampling, so dropping smoothing costs nothing at run time.
    struct SceneTarget {
        GLuint framebuffer = 0, color = 0, depth = 0;  // drawn into; `color` only when smoothed
        GLuint resolved = 0, texture = 0;              // `resolved` only when smoothed
        int width = 0, height = 0, samples = 0;
    };
    // A picture of the window kept in a texture of its own: the covered screen under a modal's
    // dim, drawn once while it stands still and then shown under the popup as one opaque
    // full-window quad; or the whole frame, patched where it changes and shown with one quad.
    struct Cover {
        GLuint framebuffer = 0, texture = 0, depth = 0;
        int width = 0, height = 0;
        FrameContent drawn;  // what the picture holds
        std::chrono::steady_clock::time_point builtAt;
    };
    // How a kept picture serves a frame: not at all, as it is, drawn again in a few areas
    // (`patch_`), or drawn again whole.
    enum class CoverUse { None, Reuse, Patch, Build };
    // A fade draws its steps at this rate, not at every frame: fast enough to look smooth on a
    // glow or a dim, slow enough that a screen whose only motion is a fade costs little.
    static constexpr double kFadeStepsPerSecond = 15;

    void useSceneTarget(int width, int height, int samples);
    void resolveSceneTarget();
    void showSceneTarget(int width, int height, GLuint into);
    void freeSceneTarget();
    void stretch(GLuint texture);
    void drawStretched(GLuint texture);
    void draw(const FrameContent& frame, float scale, int samples, GLuint into = 0);
    // A frame drawn over the whole window: through the kept picture of the whole frame when
    // only a few areas of it changed, else straight.
    void drawWhole(const FrameContent& frame, float scale, int samples);
    void drawScreen(const FrameContent& frame, size_t uiEnd, float scale, int samples, GLuint into);
    // Whether the camera has anything to draw: a camera over nothing (a menu scene's) shows
    // only its sky or colour, which has no edges to smooth and gains nothing drawn smaller.
    bool sceneToDraw(const FrameContent& frame) const;
    CoverUse coverUse(const FrameContent& frame, std::vector<PixelRect>& patch) const;
    CoverUse pictureUse(const FrameContent& frame, std::vector<PixelRect>& patch) const;
    static void useCover(Cover& cover, int width, int height);
    static void freeCover(Cover& cover);
    // Confines drawing to `area` of a window `height` pixels high (nothing: the whole).
    void scissor(const std::optional<PixelRect>& area, int height);
    // The parts of the window that need be drawn again over the picture the back buffer keeps,
    // or nothing for the whole window.
    std::optional<std::vector<PixelRect>> partsToDraw() const;
    static void makeBuffer(Buffer& buffer, bool ui);
    static void freeBuffer(Buffer& buffer);
    void upload(Buffer& buffer, const void* data, size_t bytes);
    void syncChunks();
    void uploadMoving(const FrameContent& frame);
    void drawScene(const FrameContent& frame);
    enum class Surfaces { Grained, Opaque, Transparent };
    void drawMeshes(const SceneView& view, const Frustum& frustum, Surfaces which);
    GlProgram& useSceneProgram(const SceneView& view, bool grained, bool transparent);
    void drawSky(const SceneView& view);
    void drawEffects(const FrameContent& frame);
    // The UI's vertices [first, end); `backdrop`, when given, is a picture of the window shown
    // under them (the covered screen), drawn only where no opaque panel of theirs lies.
    void drawUi(const FrameContent& frame, size_t first, size_t end, GLuint backdrop = 0);

    GlProgram sceneProgram_, skyProgram_, sunProgram_, stretchProgram_, glowProgram_, lineProgram_;
    // The scene's surfaces, plain and with the ground's grain, each without and with a headlamp.
    GlProgram grainProgram_, lampProgram_, grainLampProgram_;
    GlProgram uiPrograms_[3];  // by the UI vertex's mode: flat (opaque or not), rounded, atlas
    GLuint uiIndices_ = 0;
    UiLayers uiLayers_;
    std::vector<uint32_t> uiIndexScratch_;
    GLuint emptyVao_ = 0;
    Buffer dynamicScene_, glows_, lines_, ui_, sky_, sun_;
    size_t skyVertexCount_ = 0;
    SceneTarget target_;
    bool targetHoldsScene_ = false;  // the target's picture is the scene of the frame being drawn
    Cover cover_;
    Cover picture_;  // the whole frame, when the window must be drawn whole at every frame
    std::vector<PixelRect> coverPatch_, picturePatch_;
    std::optional<PixelRect> scissor_;  // what the frame being drawn is confined to
    // The frame whose vertices the GPU's buffers hold: drawn in several parts, it is sent once.
    const FrameContent* uploaded_ = nullptr;
    uint64_t frameSerial_ = 0, uploadedSerial_ = 0;
    std::optional<PixelRect> clip_;     // what drawing is confined to now (a part of the frame, of the covered screen)
    RenderScale scaleChoice_{1.0f};
    int maxSamples_ = 0;  // what the GPU offers for the scene's buffers
    std::chrono::steady_clock::time_point lastFrameStart_;
    bool drewBefore_ = false;
    bool pageStartWarmedUp_ = false;  // in the browser: the start's warm-up draw was sent
    double lastRenderMs_ = 0;
    std::map<std::pair<int, int>, ChunkBuffer> chunkBuffers_;
    // The chunks the camera may see, nearest first: near ground and hills hide what lies behind
    // them before it is shaded.
    std::vector<VisibleChunk> visibleChunks_;
    GLuint atlasTexture_ = 0;
    GLuint grainTexture_ = 0;  // GroundGrain's picture
    size_t staticVertexCount_ = 0, dynamicOpaqueCount_ = 0, dynamicCount_ = 0;

    std::unique_ptr<AtlasImage> atlas_;
    std::unique_ptr<FontAtlas> font_;
    std::unique_ptr<SpriteIcons> icons_;
    std::unique_ptr<UiMesh> uiMesh_;
    std::string fontProblem_;

    std::unique_ptr<FrameBuilder> builder_;  // made after the UI mesh it reads
    FrameContent frame_;              // being built
    FrameContent shown_;              // the last drawn, on screen
    bool shownValid_ = false;
    bool swapKeepsPicture_ = false;
    std::chrono::steady_clock::time_point lastWholeFrame_, lastDrawn_, lastLoud_;
    std::vector<SceneVertex> chunkScratch_;
    FrameStats stats_;
};

}  // namespace tsim::gl
