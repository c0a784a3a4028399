#include "platform/backends/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/backends/gl/AtlasImage.h"
#include "platform/backends/gl/Frustum.h"
#include "platform/backends/gl/FontAtlas.h"
#include "platform/backends/gl/ParticleSampler.h"
#include "platform/backends/gl/RenderScale.h"
#include "platform/backends/gl/ShaderSources.h"
#include "platform/backends/gl/SkyDome.h"
#include "platform/backends/gl/SpriteIcons.h"
#include "platform/backends/gl/UiMesh.h"
#include "platform/backends/gl/WorldMatrix.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/media/Camera.h"
#include "platform/media/Glow.h"
#include "platform/media/GroundGrain.h"
#include "platform/media/Light.h"
#include "platform/media/ParticleEffect.h"

namespace tsim::gl {

namespace {

// Half the side of the square the sun's disc is drawn in, as a share of the distance to it:
// past 8 degrees from its centre the disc adds nothing a pixel can show.
constexpr float kSunSquare = 0.14f;

// A colour texture of that size to draw into and then read back as a picture.
GLuint drawableTexture(int width, int height, GLint filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Describes SceneVertex to the vertex array and array buffer bound at the moment: position at byte
// 0, a second triple at 12, four colour bytes at 24 that GL scales to 0..1. The offsets must
// follow the struct. Glows and streaks share this layout, and glows put other data in the second
// triple.
void sceneLayout() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SceneVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(SceneVertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SceneVertex), reinterpret_cast<void*>(24));
}

// The same for UiVertex: two floats at byte 0, two at 8, four at 16 and four colour bytes at 32. A
// change to the struct has to be made here too.
void uiLayout() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(16));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), reinterpret_cast<void*>(32));
}

void set(GLint location, const glm::vec3& v) { glUniform3fv(location, 1, glm::value_ptr(v)); }

}  // namespace

GlRenderer::GlRenderer(const std::string& fontPath) {
    for (auto [program, name, grain, lamp] : {std::tuple{&sceneProgram_, "scene", false, false}, {&grainProgram_, "scene-grain", true, false},
                                              {&lampProgram_, "scene-lamp", false, true}, {&grainLampProgram_, "scene-grain-lamp", true, true}}) {
        const std::string vertex = shaders::scene(shaders::kSceneVertex, grain, lamp);
        const std::string fragment = shaders::scene(shaders::kSceneFragment, grain, lamp);
        program->build(name, vertex.c_str(), fragment.c_str());
    }
    skyProgram_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment);
    sunProgram_.build("sun", shaders::kSunVertex, shaders::kSunFragment);
    stretchProgram_.build("stretch", shaders::kStretchVertex, shaders::kStretchFragment);
    glowProgram_.build("glow", shaders::kGlowVertex, shaders::kGlowFragment);
    lineProgram_.build("line", shaders::kLineVertex, shaders::kLineFragment);
    uiPrograms_[0].build("ui-flat", shaders::kUiVertex, shaders::kUiFlatFragment);
    uiPrograms_[1].build("ui-rounded", shaders::kUiVertex, shaders::kUiRoundedFragment);
    uiPrograms_[2].build("ui-atlas", shaders::kUiVertex, shaders::kUiAtlasFragment);

    atlas_ = std::make_unique<AtlasImage>(kAtlasSide, kAtlasSide);
    icons_ = std::make_unique<SpriteIcons>(*atlas_);
    try {
        font_ = std::make_unique<FontAtlas>(fontPath, *atlas_);
    } catch (const std::exception& e) {
        fontProblem_ = e.what();
    }
    uiMesh_ = std::make_unique<UiMesh>(font_.get(), *icons_);
    builder_ = std::make_unique<FrameBuilder>(*uiMesh_);

    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_->width(), atlas_->height(), 0, GL_RED, GL_UNSIGNED_BYTE, atlas_->pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // The ground's grain, drawn here rather than shipped, repeated over the world and faded
    // into its smaller copies with distance.
    const std::vector<std::uint8_t> grain = GroundGrain::picture();
    glGenTextures(1, &grainTexture_);
    glBindTexture(GL_TEXTURE_2D, grainTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, GroundGrain::kSide, GroundGrain::kSide, 0, GL_RG, GL_UNSIGNED_BYTE, grain.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);

    for (Buffer* b : {&dynamicScene_, &glows_, &lines_, &ui_}) makeBuffer(*b, b == &ui_);
    glBindVertexArray(ui_.vao);
    glGenBuffers(1, &uiIndices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices_);  // part of the UI's vertex array
    // The sky's dome and the sun's square never change: made once.
    const std::vector<Vec3> dome = SkyDome::triangles();
    skyVertexCount_ = dome.size();
    const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (auto [buffer, data, bytes, components] : {std::tuple{&sky_, static_cast<const void*>(dome.data()), dome.size() * sizeof(Vec3), 3},
                                                   std::tuple{&sun_, static_cast<const void*>(corners), sizeof corners, 2}}) {
        glGenVertexArrays(1, &buffer->vao);
        glGenBuffers(1, &buffer->vbo);
        glBindVertexArray(buffer->vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffer->vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, components, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    glGenVertexArrays(1, &emptyVao_);
    glBindVertexArray(0);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
}

void GlRenderer::checkShaders() {
    for (GlProgram* p : {&sceneProgram_, &grainProgram_, &lampProgram_, &grainLampProgram_, &skyProgram_, &sunProgram_, &stretchProgram_, &glowProgram_, &lineProgram_})
        p->check();
    for (GlProgram& p : uiPrograms_) p.check();
}

GlRenderer::~GlRenderer() {
    for (Buffer* b : {&dynamicScene_, &glows_, &lines_, &ui_, &sky_, &sun_}) freeBuffer(*b);
    for (auto& [square, chunk] : chunkBuffers_) freeBuffer(chunk.buffer);
    freeSceneTarget();
    freeCover(cover_);
    freeCover(picture_);
    glDeleteTextures(1, &grainTexture_);
    glDeleteBuffers(1, &uiIndices_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteTextures(1, &atlasTexture_);
}

// Starts the scale choice afresh, dropping what the old one had measured. The target goes too; the
// next draw that needs one makes it at the new size.
void GlRenderer::chooseRenderScale(float chosen) {
    scaleChoice_ = RenderScale(chosen);
    freeSceneTarget();
}

void GlRenderer::useSceneTarget(int width, int height, int samples) {
    if (target_.framebuffer && (target_.width != width || target_.height != height || target_.samples != samples)) freeSceneTarget();
    if (!target_.framebuffer) {
        target_.texture = drawableTexture(width, height, GL_LINEAR);
        glGenRenderbuffers(1, &target_.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, target_.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &target_.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
        if (samples > 0) {
            glGenRenderbuffers(1, &target_.color);
            glBindRenderbuffer(GL_RENDERBUFFER, target_.color);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target_.color);
            glGenFramebuffers(1, &target_.resolved);
            glBindFramebuffer(GL_FRAMEBUFFER, target_.resolved);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_.texture, 0);
            glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
        } else {
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_.texture, 0);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target_.depth);
        target_.width = width;
        target_.height = height;
        target_.samples = samples;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE && samples > 0) {
            // Multisample buffers the driver cannot draw into: the scene goes without smoothing.
            maxSamples_ = 0;
            freeSceneTarget();
            useSceneTarget(width, height, 0);
            return;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
}

// The scene just drawn into the target, resolved when smoothed: its texture then holds it.
void GlRenderer::resolveSceneTarget() {
    if (target_.samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_.resolved);
        glBlitFramebuffer(0, 0, target_.width, target_.height, 0, 0, target_.width, target_.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // The samples are not needed again: a tiled GPU need not write them back.
        const GLenum spent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, spent);
    }
}

// The target's picture of the scene stretched over the window (or the framebuffer `into`).
void GlRenderer::showSceneTarget(int width, int height, GLuint into) {
    glBindFramebuffer(GL_FRAMEBUFFER, into);
    glViewport(0, 0, width, height);
    stretch(target_.texture);
}

// A picture over the whole of the framebuffer bound, each pixel written once.
void GlRenderer::stretch(GLuint texture) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    drawStretched(texture);
}

// The one triangle that covers the framebuffer, with the depth and blend state as they are set.
void GlRenderer::drawStretched(GLuint texture) {
    stretchProgram_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(stretchProgram_.uniform("uScene"), 0);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
}

void GlRenderer::freeSceneTarget() {
    if (!target_.framebuffer) return;
    glDeleteFramebuffers(1, &target_.framebuffer);
    if (target_.resolved) glDeleteFramebuffers(1, &target_.resolved);
    if (target_.color) glDeleteRenderbuffers(1, &target_.color);
    glDeleteTextures(1, &target_.texture);
    glDeleteRenderbuffers(1, &target_.depth);
    target_ = SceneTarget{};
    targetHoldsScene_ = false;
}

// Both bindings must come before the layout call, because the attribute pointers record the array
// buffer bound at that time in the bound vertex array. No storage is set aside yet; upload() does
// that.
void GlRenderer::makeBuffer(Buffer& b, bool ui) {
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    if (ui)
        uiLayout();
    else
        sceneLayout();
}

void GlRenderer::freeBuffer(Buffer& b) {
    glDeleteBuffers(1, &b.vbo);
    glDeleteVertexArrays(1, &b.vao);
    b = Buffer{};
}

// Replaces the buffer's content from the start. Storage grows by half more than needed and is not
// shrunk: 1000 bytes reserve 1500, and later uploads up to 1500 reuse them. The vertex array stays
// valid, since the buffer keeps its name when its storage is replaced.
void GlRenderer::upload(Buffer& b, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    if (bytes > b.capacity) {
        b.capacity = bytes + bytes / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

bool GlRenderer::render(Engine& engine, int width, int height, const std::vector<const SceneObject*>& pressed, bool always) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    builder_->build(engine, width, height, pressed, frame_);
    const bool fadeWaits = !always && shownValid_ &&
                           std::chrono::duration<double>(start - lastDrawn_).count() < 1.0 / kFadeStepsPerSecond &&
                           onlyFading(frame_, shown_);
    if (!always && shownValid_ && (fadeWaits || frame_.samePicture(shown_) || onlyCreeping(frame_, shown_))) {
        // The picture on screen is this frame's: nothing is drawn, and the next drawn frame's
        // time since this one says nothing about how fast frames are drawn.
        drewBefore_ = false;
        lastRenderMs_ = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        return false;
    }
    // The time since the last frame began is the whole frame's, as the player sees it.
    if (drewBefore_) scaleChoice_.frameEnded(std::chrono::duration<double, std::milli>(start - lastFrameStart_).count());
    lastFrameStart_ = start;
    lastDrawn_ = start;
    drewBefore_ = true;
    // Without a dim, a menu whose UI stands still but for a few triangles at its end is drawn
    // as a covered screen too: the still part once, the rest over it.
    if (frame_.coveredVertices == 0 && shownValid_) frame_.coveredVertices = stillVertices(frame_, shown_);
    stats_ = FrameStats{};
    ++frameSerial_;
    targetHoldsScene_ = targetHoldsScene_ && shownValid_ && frame_.sameWorld(shown_);
    const float window = static_cast<float>(width) * static_cast<float>(height);
    const std::optional<std::vector<PixelRect>> parts = always ? std::nullopt : partsToDraw();
    if (parts) {
        // Everything is drawn in each part, but only the pixels inside it are touched.
        for (const PixelRect& part : *parts) {
            scissor(scissor_ = part, height);
            draw(frame_, renderScale(), sceneSamples());
            stats_.redrawnShare += static_cast<float>(part.area()) / window;
        }
        scissor(scissor_ = std::nullopt, height);
    } else {
        lastWholeFrame_ = start;
        drawWhole(frame_, renderScale(), sceneSamples());
    }
    // Past this share of the window drawn again, the screen is not quiet.
    constexpr float kQuietShare = 0.1f;
    if (!parts || stats_.redrawnShare > kQuietShare) lastLoud_ = start;
    std::swap(shown_, frame_);  // the old picture's buffers are the next frame's to fill
    shownValid_ = true;
    lastRenderMs_ = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return true;
}

double GlRenderer::quietSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - lastLoud_).count();
}

std::optional<std::vector<PixelRect>> GlRenderer::partsToDraw() const {
    // Past this share of the window, drawing parts saves too little to be worth it.
    constexpr float kMaxShare = 0.25f;
    // A whole frame at least this often, in case the kept picture was spoiled after all (a
    // window system that flips its buffers only at times).
    constexpr double kWholeFrameSeconds = 5.0;
    if (!swapKeepsPicture_ || !shownValid_) return std::nullopt;
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - lastWholeFrame_).count() > kWholeFrameSeconds) return std::nullopt;
    return changedAreas(frame_, shown_, kMaxShare);
}

GlRenderer::CoverUse GlRenderer::pictureUse(const FrameContent& frame, std::vector<PixelRect>& patch) const {
    // Past this share, patching the picture and showing it costs about what drawing all does.
    constexpr float kMaxShare = 0.5f;
    if (picture_.framebuffer && picture_.width == frame.width && picture_.height == frame.height) {
        if (std::optional<std::vector<PixelRect>> areas = changedAreas(frame, picture_.drawn, kMaxShare)) {
            patch = std::move(*areas);
            return CoverUse::Patch;
        }
    }
    // Made only of a screen that changes little from frame to frame: a drive's, whose scene
    // moves at every frame, is drawn straight.
    if (shownValid_ && changedAreas(frame, shown_, kMaxShare)) return CoverUse::Build;
    return CoverUse::None;
}

void GlRenderer::drawWhole(const FrameContent& frame, float scale, int samples) {
    // A picture not needed for this long is given back: a drive would hold it for nothing.
    constexpr double kUnusedSeconds = 1.0;
    const int width = frame.width, height = frame.height;
    const CoverUse use = pictureUse(frame, picturePatch_);
    const auto now = std::chrono::steady_clock::now();
    if (use == CoverUse::None) {
        if (picture_.framebuffer && std::chrono::duration<double>(now - picture_.builtAt).count() > kUnusedSeconds) freeCover(picture_);
        picture_.drawn = FrameContent{};  // whatever it holds is no longer this screen's
        stats_.redrawnShare = 1;
        draw(frame, scale, samples);
        return;
    }
    if (use == CoverUse::Build) {
        useCover(picture_, width, height);
        draw(frame, scale, samples, picture_.framebuffer);
        stats_.redrawnShare = 1;
    } else {
        for (const PixelRect& part : picturePatch_) {
            scissor(scissor_ = part, height);
            draw(frame, scale, samples, picture_.framebuffer);
            stats_.redrawnShare += static_cast<float>(part.area()) / (static_cast<float>(width) * static_cast<float>(height));
        }
        scissor(scissor_ = std::nullopt, height);
    }
    picture_.drawn = frame;
    picture_.builtAt = now;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    stretch(picture_.texture);
}

void GlRenderer::scissor(const std::optional<PixelRect>& area, int height) {
    clip_ = area;
    if (!area) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(area->x0, height - area->y1, area->x1 - area->x0, area->y1 - area->y0);
}

void GlRenderer::learnWhetherSwapKeepsPicture(int width, int height, const std::function<void()>& swap) {
    // Two shades of the dark screen a scene without a camera shows, told apart by their blue.
    constexpr float kBlues[2] = {0.08f, 0.16f};
    swapKeepsPicture_ = false;
#ifdef __EMSCRIPTEN__
    // In the browser the page shows the canvas once the frame's callback has returned, and
    // clears it then: a swap here is no swap at all, and would seem to keep everything.
    (void)swap;
    return;
#endif
    if (width <= 0 || height <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    for (float blue : kBlues) {
        glClearColor(0.05f, 0.06f, blue, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        swap();
    }
    uint8_t pixel[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    swapKeepsPicture_ = std::abs(static_cast<int>(pixel[2]) - static_cast<int>(std::lround(kBlues[1] * 255))) <= 2;
    shownValid_ = false;  // what the window shows now is no frame of the game
}

bool GlRenderer::sceneToDraw(const FrameContent& frame) const {
    return frame.hasCamera && (staticVertexCount_ > 0 || !frame.moving.empty() || !frame.lines.empty() || !frame.glows.empty());
}

void GlRenderer::warmUp(Engine& engine, int width, int height) {
    drewBefore_ = false;  // the time spent here is the load's, not a frame's
    shownValid_ = false;  // and the first frame after it is drawn whatever it shows
    stats_ = FrameStats{};
    ++frameSerial_;
    targetHoldsScene_ = false;
    lastLoud_ = std::chrono::steady_clock::now();
    // What was kept is of the screen before.
    freeCover(cover_);
    freeCover(picture_);
#ifdef __EMSCRIPTEN__
    // A page that waits for the GPU holds everything on it, taps and its own drawing: the
    // frame is only sent, to build the shaders and uploads while the start goes on, and the
    // share is chosen from play's frame times, without smoothing, which no phone's browser
    // affords at its screen's density.
    if (scaleChoice_.automatic()) scaleChoice_.judgedSmoothingAtLoad(false);
    // Only the start's steps run while the GPU works on it: a scene opened later (a level) is
    // drawn in the same task right after, where this draw would only be a second one.
    if (std::exchange(pageStartWarmedUp_, true)) return;
    builder_->build(engine, width, height, {}, frame_);
    draw(frame_, renderScale(), sceneSamples());
    glFlush();
    return;
#endif
    builder_->build(engine, width, height, {}, frame_);
    // A fixed share, or an automatic choice that has already stepped below full size, is drawn
    // as it stands: nothing is left to judge.
    if (!scaleChoice_.automatic() || renderScale() < 1) {
        draw(frame_, renderScale(), sceneSamples());
        glFinish();
        return;
    }
    // Whether this GPU can afford smoothing is measured here, once the shaders are built,
    // rather than over the first half second of play, which a weak one would show slow.
    // Smoothing's own shaders are built (a long wait on a software GPU) only when a plain
    // frame leaves room for it.
    using Clock = std::chrono::steady_clock;
    auto timed = [&](int samples) {
        glFinish();
        const Clock::time_point start = Clock::now();
        draw(frame_, 1.0f, samples);
        glFinish();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    draw(frame_, 1.0f, 0);
    const double plainMs = timed(0);
    // A screen with no scene to draw says nothing of what one costs: the next scene judges.
    if (!sceneToDraw(frame_)) return;
    if (sceneSamples() > 0) {
        bool fits = RenderScale::roomForSmoothing(plainMs);
        if (fits) {
            draw(frame_, 1.0f, sceneSamples());
            fits = RenderScale::smoothingFits(timed(sceneSamples()));
        }
        scaleChoice_.judgedSmoothingAtLoad(fits);
    }
    // Drawing into a smaller target builds the shaders again for it (a software GPU compiles
    // them per target): done here when play may step down, not in the frame that steps.
    if (RenderScale::mayStepDown(plainMs)) {
        draw(frame_, RenderScale::kFirstSmallerShare, 0);
        glFinish();
    }
}

void GlRenderer::draw(const FrameContent& frame, float scale, int samples, GLuint into) {
    const int width = frame.width, height = frame.height;
    if (width <= 0 || height <= 0) return;
    glDepthMask(GL_TRUE);
    // A frame drawn in several parts goes to the GPU once: writing a buffer again that the
    // part before still draws from would wait for it.
    if (uploaded_ != &frame || uploadedSerial_ != frameSerial_) {
        if (frame.stillMeshesChanged) syncChunks();
        uploadMoving(frame);
        if (!frame.ui.empty()) upload(ui_, frame.ui.data(), frame.ui.size() * sizeof(UiVertex));
        uploaded_ = &frame;
        uploadedSerial_ = frameSerial_;
    }
    stats_.uiVertices = frame.ui.size();
    // Without a scene there is nothing to draw finer or coarser.
    if (!sceneToDraw(frame)) samples = 0, scale = 1;
    stats_.scale = scale;
    stats_.samples = samples;
    const CoverUse cover = coverUse(frame, coverPatch_);
    if (cover == CoverUse::None) {
        freeCover(cover_);
        drawScreen(frame, frame.ui.size(), scale, samples, into);
    } else {
        if (cover == CoverUse::Build) {
            // Whole, whatever part of the window this frame touches.
            useCover(cover_, width, height);
            scissor(std::nullopt, height);
            drawScreen(frame, frame.coveredVertices, scale, samples, cover_.framebuffer);
        } else if (cover == CoverUse::Patch) {
            // Where the covered screen changed (people strolling under the dim), whatever part
            // of the window this frame touches.
            for (const PixelRect& part : coverPatch_) {
                scissor(part, height);
                drawScreen(frame, frame.coveredVertices, scale, samples, cover_.framebuffer);
            }
        }
        if (cover != CoverUse::Reuse) {
            cover_.drawn = frame;
            cover_.builtAt = std::chrono::steady_clock::now();
            scissor(scissor_, height);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, into);
        glViewport(0, 0, width, height);
        drawUi(frame, frame.coveredVertices, frame.ui.size(), cover_.texture);  // the popup over it
    }
    glBindVertexArray(0);
}

// The scene, and the UI's vertices before `uiEnd`, into the framebuffer `into`.
void GlRenderer::drawScreen(const FrameContent& frame, size_t uiEnd, float scale, int samples, GLuint into) {
    const int width = frame.width, height = frame.height;
    glViewport(0, 0, width, height);
    const int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    if (opaqueOverWindow(frame.ui, uiEnd, width, height)) {
        // A menu's backdrop hides the scene whole: it is not drawn at all.
        glBindFramebuffer(GL_FRAMEBUFFER, into);
    } else if (sceneWidth < width || sceneHeight < height || samples > 0 || clip_) {
        // The target still holds this scene when it has not changed since it was drawn into
        // it (a menu's people strolling over a still 3D backdrop): it is only shown again. A
        // part of the window is drawn through it even at full size, so the scene is drawn
        // once, not once for every part and every frame.
        const bool fits = target_.framebuffer && target_.width == sceneWidth && target_.height == sceneHeight && target_.samples == samples;
        if (!fits || !targetHoldsScene_) {
            // Whole, whatever part of the window this frame touches: the target has its own size.
            const std::optional<PixelRect> clip = clip_;
            scissor(std::nullopt, height);
            useSceneTarget(sceneWidth, sceneHeight, samples);
            glViewport(0, 0, sceneWidth, sceneHeight);
            drawScene(frame);
            resolveSceneTarget();
            targetHoldsScene_ = true;
            scissor(clip, height);
        }
        showSceneTarget(width, height, into);
    } else {
        freeSceneTarget();
        glBindFramebuffer(GL_FRAMEBUFFER, into);
        drawScene(frame);
    }
    drawUi(frame, 0, uiEnd);
}

GlRenderer::CoverUse GlRenderer::coverUse(const FrameContent& frame, std::vector<PixelRect>& patch) const {
    // A fade under the dim steps at the rate fades on screen do.
    constexpr double kFadeStepSeconds = 1.0 / kFadeStepsPerSecond;
    // Past this share of the window, the covered screen is drawn again whole.
    constexpr float kMaxPatchShare = 0.5f;
    if (frame.coveredVertices == 0) return CoverUse::None;
    const bool young = std::chrono::duration<double>(std::chrono::steady_clock::now() - cover_.builtAt).count() < kFadeStepSeconds;
    if (cover_.framebuffer && frame.sameCoveredScreen(cover_.drawn, young)) return CoverUse::Reuse;
    if (cover_.framebuffer && cover_.width == frame.width && cover_.height == frame.height &&
        cover_.drawn.coveredVertices == frame.coveredVertices && frame.sameScene(cover_.drawn)) {
        if (std::optional<std::vector<PixelRect>> areas =
                changedAreas(frame.ui, frame.coveredVertices, cover_.drawn.ui, frame.coveredVertices, frame.width, frame.height,
                             kMaxPatchShare)) {
            patch = std::move(*areas);
            return CoverUse::Patch;
        }
    }
    // Made only of a covered screen that stood still since the frame before: one that moves at
    // every frame (a drive going on behind a hint) is drawn as it is, not twice.
    if (shownValid_ && frame.sameCoveredScreen(shown_, true)) return CoverUse::Build;
    return CoverUse::None;
}

void GlRenderer::useCover(Cover& cover, int width, int height) {
    if (cover.framebuffer && (cover.width != width || cover.height != height)) freeCover(cover);
    if (!cover.framebuffer) {
        cover.texture = drawableTexture(width, height, GL_NEAREST);
        glGenRenderbuffers(1, &cover.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, cover.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &cover.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, cover.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, cover.texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, cover.depth);
        cover.width = width;
        cover.height = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, cover.framebuffer);
}

void GlRenderer::freeCover(Cover& cover) {
    if (!cover.framebuffer) return;
    glDeleteFramebuffers(1, &cover.framebuffer);
    glDeleteTextures(1, &cover.texture);
    glDeleteRenderbuffers(1, &cover.depth);
    cover = Cover{};
}

void GlRenderer::drawScene(const FrameContent& frame) {
    if (!frame.hasCamera) {
        // Nothing looks at the world: the UI alone, on a dark screen.
        glClearColor(0.05f, 0.06f, 0.08f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const SceneView& v = frame.view;
    const Frustum frustum(v.viewProjection);
    glClearColor(v.clearColor.x, v.clearColor.y, v.clearColor.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // The ground last of the solid surfaces: what stands on it hides some of it, whose pixels
    // then pay nothing for its grain.
    drawMeshes(v, frustum, Surfaces::Opaque);
    drawMeshes(v, frustum, Surfaces::Grained);
    // The sky after the solid surfaces, at the far plane, so only the pixels they left open
    // pay for its shading.
    if (v.sky) drawSky(v);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawMeshes(v, frustum, Surfaces::Transparent);
    drawEffects(frame);
    glDepthMask(GL_TRUE);
}

void GlRenderer::uploadMoving(const FrameContent& frame) {
    upload(dynamicScene_, frame.moving.data(), frame.moving.size() * sizeof(SceneVertex));
    dynamicOpaqueCount_ = frame.movingOpaque;
    dynamicCount_ = frame.moving.size();
    stats_.sceneVertices = staticVertexCount_ + frame.moving.size();
}

// Only the chunks baked again since the last upload go to the GPU; chunks gone are freed.
void GlRenderer::syncChunks() {
    const auto& chunks = builder_->batcher().staticChunks();
    for (auto it = chunkBuffers_.begin(); it != chunkBuffers_.end();) {
        if (chunks.count(it->first)) {
            ++it;
            continue;
        }
        freeBuffer(it->second.buffer);
        it = chunkBuffers_.erase(it);
    }
    staticVertexCount_ = 0;
    for (const auto& [square, chunk] : chunks) {
        staticVertexCount_ += chunk.batch.vertexCount();
        ChunkBuffer& gpu = chunkBuffers_[square];
        if (gpu.revision == chunk.revision) continue;
        if (!gpu.buffer.vao) makeBuffer(gpu.buffer, false);
        chunkScratch_.assign(chunk.batch.grained.begin(), chunk.batch.grained.end());
        chunkScratch_.insert(chunkScratch_.end(), chunk.batch.opaque.begin(), chunk.batch.opaque.end());
        chunkScratch_.insert(chunkScratch_.end(), chunk.batch.transparent.begin(), chunk.batch.transparent.end());
        upload(gpu.buffer, chunkScratch_.data(), chunkScratch_.size() * sizeof(SceneVertex));
        gpu.revision = chunk.revision;
        gpu.grainedCount = chunk.batch.grained.size();
        gpu.opaqueCount = chunk.batch.opaque.size();
        gpu.transparentCount = chunk.batch.transparent.size();
        std::copy(std::begin(chunk.grainedIn), std::end(chunk.grainedIn), gpu.grainedIn);
        std::copy(std::begin(chunk.opaqueIn), std::end(chunk.opaqueIn), gpu.opaqueIn);
        std::copy(std::begin(chunk.transparentIn), std::end(chunk.transparentIn), gpu.transparentIn);
        gpu.min = chunk.min;
        gpu.max = chunk.max;
        gpu.detailMin = chunk.detailMin;
        gpu.detailMax = chunk.detailMax;
    }
}

GlProgram& GlRenderer::useSceneProgram(const SceneView& v, bool grained, bool transparent) {
    GlProgram& program = grained ? (v.lampOn() ? grainLampProgram_ : grainProgram_) : (v.lampOn() ? lampProgram_ : sceneProgram_);
    program.use();
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(v.viewProjection));
    set(program.uniform("uToLight"), v.toLight);
    set(program.uniform("uLightColor"), v.lightColor);
    set(program.uniform("uAmbientSky"), v.ambientSky);
    set(program.uniform("uAmbientGround"), v.ambientGround);
    set(program.uniform("uCamera"), v.eye);
    set(program.uniform("uFogColor"), v.fogColor);
    glUniform1f(program.uniform("uFogDensity"), v.fogDensity);
    glUniform1f(program.uniform("uSeeThrough"), transparent ? 1.0f : 0.0f);
    if (grained) {
        glUniform2f(program.uniform("uGrainScale"), 1.0f / GroundGrain::kGroundMetres, 1.0f / GroundGrain::kGravelMetres);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, grainTexture_);
        glUniform1i(program.uniform("uGrainPicture"), 0);
    }
    if (v.lampOn()) {
        set(program.uniform("uLampAt"), v.lampAt);
        set(program.uniform("uLampAim"), v.lampAim);
        set(program.uniform("uLampColor"), v.lampColor);
        glUniform1f(program.uniform("uLampRange"), v.lampRange);
        glUniform1f(program.uniform("uLampCone"), v.lampCone);
    }
    return program;
}

void GlRenderer::drawMeshes(const SceneView& v, const Frustum& frustum, Surfaces which) {
    const bool transparent = which == Surfaces::Transparent;
    useSceneProgram(v, which == Surfaces::Grained, transparent);
    auto draw = [&](Buffer& b, size_t first, size_t count) {
        if (!count) return;
        glBindVertexArray(b.vao);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
        ++stats_.drawCalls;
    };
    // The static chunks the camera may see: the solid ones nearest first, so that what they
    // hide fails the depth test before it is shaded; the see-through ones farthest first. Each
    // with the detail its distance needs.
    if (which == Surfaces::Opaque) {
        visibleChunks_.clear();
        for (auto& [square, c] : chunkBuffers_) {
            if (!frustum.mayContain(c.min, c.max)) continue;
            auto distanceTo = [&](const Vec3& lo, const Vec3& hi) {
                return glm::length(glm::clamp(v.eye, glm::vec3(lo), glm::vec3(hi)) - v.eye);
            };
            const bool detailed = c.detailMin.x <= c.detailMax.x;
            visibleChunks_.push_back({distanceTo(c.min, c.max), detailed ? FarDetail::bandAt(distanceTo(c.detailMin, c.detailMax)) : 0, &c});
        }
        std::sort(visibleChunks_.begin(), visibleChunks_.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    }
    for (size_t n = 0; n < visibleChunks_.size(); ++n) {
        const VisibleChunk& seen = visibleChunks_[transparent ? visibleChunks_.size() - 1 - n : n];
        ChunkBuffer& c = *seen.chunk;
        const size_t first = which == Surfaces::Grained ? 0 : which == Surfaces::Opaque ? c.grainedCount : c.grainedCount + c.opaqueCount;
        const size_t count = which == Surfaces::Grained ? c.grainedIn[seen.band]
                             : which == Surfaces::Opaque ? c.opaqueIn[seen.band]
                                                         : c.transparentIn[seen.band];
        draw(c.buffer, first, count);
        if (count) stats_.staticVerticesDrawn += count;
    }
    if (which == Surfaces::Transparent)
        draw(dynamicScene_, dynamicOpaqueCount_, dynamicCount_ - dynamicOpaqueCount_);
    else if (which == Surfaces::Opaque)
        draw(dynamicScene_, 0, dynamicOpaqueCount_);
}

void GlRenderer::drawSky(const SceneView& v) {
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    skyProgram_.use();
    glUniformMatrix4fv(skyProgram_.uniform("uViewRotationProjection"), 1, GL_FALSE, glm::value_ptr(v.rotationProjection));
    set(skyProgram_.uniform("uZenith"), v.zenith);
    set(skyProgram_.uniform("uHorizon"), v.horizon);
    set(skyProgram_.uniform("uToLight"), v.toLight);
    set(skyProgram_.uniform("uLightColor"), v.lightColor);
    glBindVertexArray(sky_.vao);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(skyVertexCount_));
    ++stats_.drawCalls;

    // The sun's disc, added where the sky shows.
    const glm::vec3 side = std::abs(v.toLight.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::normalize(glm::cross(glm::vec3(0, 1, 0), v.toLight));
    sunProgram_.use();
    glUniformMatrix4fv(sunProgram_.uniform("uViewRotationProjection"), 1, GL_FALSE, glm::value_ptr(v.rotationProjection));
    set(sunProgram_.uniform("uToLight"), v.toLight);
    set(sunProgram_.uniform("uLightColor"), v.lightColor);
    set(sunProgram_.uniform("uRight"), side);
    set(sunProgram_.uniform("uUp"), glm::cross(v.toLight, side));
    glUniform1f(sunProgram_.uniform("uRadius"), kSunSquare);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glBindVertexArray(sun_.vao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++stats_.drawCalls;
    glDisable(GL_BLEND);
    glDepthFunc(GL_LESS);
}

// Particles and halos: world space, after the surfaces, writing no depth.
void GlRenderer::drawEffects(const FrameContent& frame) {
    const SceneView& v = frame.view;
    if (!frame.lines.empty()) {
        upload(lines_, frame.lines.data(), frame.lines.size() * sizeof(SceneVertex));
        lineProgram_.use();
        glUniformMatrix4fv(lineProgram_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(v.viewProjection));
        glBindVertexArray(lines_.vao);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(frame.lines.size()));
        ++stats_.drawCalls;
    }
    if (!frame.glows.empty()) {
        upload(glows_, frame.glows.data(), frame.glows.size() * sizeof(SceneVertex));
        glowProgram_.use();
        glUniformMatrix4fv(glowProgram_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(v.viewProjection));
        set(glowProgram_.uniform("uRight"), v.right);
        set(glowProgram_.uniform("uUp"), v.up);
        glBlendFunc(GL_ONE, GL_ONE);
        glBindVertexArray(glows_.vao);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(frame.glows.size()));
        ++stats_.drawCalls;
    }
}

void GlRenderer::drawUi(const FrameContent& frame, size_t first, size_t end, GLuint backdrop) {
    const std::vector<UiVertex>& ui = frame.ui;
    if (first >= end) {
        if (backdrop) stretch(backdrop);
        return;
    }
    splitUiLayers(ui, uiLayers_, first, end, clip_ ? &*clip_ : nullptr);
    uiIndexScratch_.assign(uiLayers_.opaque.begin(), uiLayers_.opaque.end());
    uiIndexScratch_.insert(uiIndexScratch_.end(), uiLayers_.blended.begin(), uiLayers_.blended.end());
    glBindVertexArray(ui_.vao);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiIndexScratch_.size() * sizeof(uint32_t)), uiIndexScratch_.data(),
                 GL_STREAM_DRAW);
    const float triangles = static_cast<float>(ui.size() / 3);
    const float screen[2] = {static_cast<float>(frame.width), static_cast<float>(frame.height)};

    const float window = screen[0] * screen[1];
    auto fill = [&](const std::vector<uint32_t>& indices, size_t from, size_t count) {
        float area = 0;
        for (size_t i = from; i + 3 <= from + count; i += 3) {
            const UiVertex &a = ui[indices[i]], &b = ui[indices[i + 1]], &c = ui[indices[i + 2]];
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return window > 0 ? area / window : 0.0f;
    };
    stats_.uiOpaqueFill += fill(uiLayers_.opaque, 0, uiLayers_.opaque.size());
    for (const UiDraw& d : uiLayers_.draws) stats_.uiBlendedFill[std::lround(d.mode)] += fill(uiLayers_.blended, d.first, d.count);
    auto use = [&](const GlProgram& program) {
        program.use();
        glUniform2fv(program.uniform("uScreen"), 1, screen);
        glUniform1f(program.uniform("uTriangles"), triangles);
    };
    // The opaque panels first, top-most first, writing depth; then the rest blended over them
    // in painter's order, hidden where a later opaque panel covers them.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (!uiLayers_.opaque.empty()) {
        use(uiPrograms_[0]);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(uiLayers_.opaque.size()), GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
    }
    if (backdrop) {
        // Behind everything, only where no opaque panel lies: at the far end of the depth range.
        glDepthFunc(GL_LEQUAL);
        glDepthRangef(1, 1);
        glDepthMask(GL_FALSE);
        drawStretched(backdrop);
        glDepthRangef(0, 1);
        glDepthFunc(GL_LESS);
        glBindVertexArray(ui_.vao);
    }
    if (!uiLayers_.draws.empty()) {
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlasTexture_);
        const GlProgram* current = nullptr;
        for (const UiDraw& d : uiLayers_.draws) {
            const GlProgram& program = uiPrograms_[static_cast<size_t>(std::lround(d.mode))];
            if (&program != current) {
                use(program);
                if (d.mode == kAtlas) glUniform1i(program.uniform("uAtlas"), 0);
                current = &program;
            }
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>((uiLayers_.opaque.size() + d.first) * sizeof(uint32_t)));
            ++stats_.drawCalls;
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Reads four bytes a pixel from the framebuffer bound for reading, which after a drawn frame is
// the window's. The result has its top row first.
std::vector<uint8_t> GlRenderer::readPixels(int width, int height) const {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (pixels.empty()) return pixels;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run upward; pictures' run downward.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> line(row);
    // Swaps rows from both ends towards the middle: of 5 rows, 0 trades with 4 and 1 with 3, and
    // row 2 stays where it is.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = &pixels[static_cast<size_t>(y) * row];
        uint8_t* b = &pixels[static_cast<size_t>(height - 1 - y) * row];
        std::memcpy(line.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, line.data(), row);
    }
    return pixels;
}

}  // namespace tsim::gl
