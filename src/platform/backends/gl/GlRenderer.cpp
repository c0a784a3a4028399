#include "platform/backends/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <tuple>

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
#include "platform/media/Light.h"
#include "platform/media/Sky.h"
#include "platform/media/ParticleEffect.h"

namespace tsim::gl {

namespace {

// Half the side of the square the sun's disc is drawn in, as a share of the distance to it:
// past 8 degrees from its centre the disc adds nothing a pixel can show.
constexpr float kSunSquare = 0.14f;
constexpr glm::vec3 kDefaultToSun(0.42f, 0.78f, -0.46f);
constexpr glm::vec3 kDefaultSunColor(1.0f, 0.96f, 0.88f);
// Fog reaches 63 % of the horizon colour at 1 / density metres.
constexpr float kFogRangeShare = 0.55f;  // of the camera's far plane

void sceneLayout() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SceneVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(SceneVertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SceneVertex), reinterpret_cast<void*>(24));
}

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

uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f)); }

glm::vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

void set(GLint location, const glm::vec3& v) { glUniform3fv(location, 1, glm::value_ptr(v)); }

}  // namespace

GlRenderer::GlRenderer(const std::string& fontPath) {
    sceneProgram_.build("scene", shaders::kSceneVertex, shaders::kSceneFragment);
    skyProgram_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment);
    sunProgram_.build("sun", shaders::kSunVertex, shaders::kSunFragment);
    stretchProgram_.build("stretch", shaders::kStretchVertex, shaders::kStretchFragment);
    glowProgram_.build("glow", shaders::kGlowVertex, shaders::kGlowFragment);
    lineProgram_.build("line", shaders::kLineVertex, shaders::kLineFragment);
    uiProgram_.build("ui", shaders::kUiVertex, shaders::kUiFragment);
    uiOpaqueProgram_.build("ui-opaque", shaders::kUiVertex, shaders::kUiOpaqueFragment);

    atlas_ = std::make_unique<AtlasImage>(kAtlasSide, kAtlasSide);
    icons_ = std::make_unique<SpriteIcons>(*atlas_);
    try {
        font_ = std::make_unique<FontAtlas>(fontPath, *atlas_);
    } catch (const std::exception& e) {
        fontProblem_ = e.what();
    }
    uiMesh_ = std::make_unique<UiMesh>(font_.get(), *icons_);

    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_->width(), atlas_->height(), 0, GL_RED, GL_UNSIGNED_BYTE, atlas_->pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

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

GlRenderer::~GlRenderer() {
    for (Buffer* b : {&dynamicScene_, &glows_, &lines_, &ui_, &sky_, &sun_}) freeBuffer(*b);
    for (auto& [square, chunk] : chunkBuffers_) freeBuffer(chunk.buffer);
    freeSceneTarget();
    glDeleteBuffers(1, &uiIndices_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteTextures(1, &atlasTexture_);
}

void GlRenderer::chooseRenderScale(float chosen) {
    scaleChoice_ = RenderScale(chosen);
    freeSceneTarget();
}

void GlRenderer::useSceneTarget(int width, int height, int samples) {
    if (target_.framebuffer && (target_.width != width || target_.height != height || target_.samples != samples)) freeSceneTarget();
    if (!target_.framebuffer) {
        glGenTextures(1, &target_.texture);
        glBindTexture(GL_TEXTURE_2D, target_.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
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

// The scene just drawn into the target, resolved when smoothed, then stretched over the window.
void GlRenderer::showSceneTarget(int width, int height) {
    if (target_.samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_.resolved);
        glBlitFramebuffer(0, 0, target_.width, target_.height, 0, 0, target_.width, target_.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // The samples are not needed again: a tiled GPU need not write them back.
        const GLenum spent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, spent);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    stretchProgram_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target_.texture);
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
}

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

void GlRenderer::upload(Buffer& b, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    if (bytes > b.capacity) {
        b.capacity = bytes + bytes / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

void GlRenderer::render(Engine& engine, int width, int height, const std::vector<const SceneObject*>& pressed) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // The time since the last frame began is the whole frame's, as the player sees it.
    if (drewBefore_) scaleChoice_.frameEnded(std::chrono::duration<double, std::milli>(start - lastFrameStart_).count());
    lastFrameStart_ = start;
    drewBefore_ = true;
    draw(engine, width, height, pressed, renderScale(), sceneSamples());
    lastRenderMs_ = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void GlRenderer::warmUp(Engine& engine, int width, int height) {
    drewBefore_ = false;  // the time spent here is the load's, not a frame's
    // A fixed share, or an automatic choice that has already stepped below full size, is drawn
    // as it stands: nothing is left to judge.
    if (!scaleChoice_.automatic() || renderScale() < 1) {
        draw(engine, width, height, {}, renderScale(), sceneSamples());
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
        draw(engine, width, height, {}, 1.0f, samples);
        glFinish();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    draw(engine, width, height, {}, 1.0f, 0);
    const double plainMs = timed(0);
    if (sceneSamples() > 0) {
        bool fits = RenderScale::roomForSmoothing(plainMs);
        if (fits) {
            draw(engine, width, height, {}, 1.0f, sceneSamples());
            fits = RenderScale::smoothingFits(timed(sceneSamples()));
        }
        scaleChoice_.judgedSmoothingAtLoad(fits);
    }
    // Drawing into a smaller target builds the shaders again for it (a software GPU compiles
    // them per target): done here when play may step down, not in the frame that steps.
    if (RenderScale::mayStepDown(plainMs)) {
        draw(engine, width, height, {}, RenderScale::kFirstSmallerShare, 0);
        glFinish();
    }
}

void GlRenderer::draw(Engine& engine, int width, int height, const std::vector<const SceneObject*>& pressed, float scale, int samples) {
    stats_ = FrameStats{};
    if (width <= 0 || height <= 0) return;
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    scene_.refresh(engine);
    const int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    if (sceneWidth < width || sceneHeight < height || samples > 0) {
        useSceneTarget(sceneWidth, sceneHeight, samples);
        glViewport(0, 0, sceneWidth, sceneHeight);
        drawScene(engine, sceneWidth, sceneHeight);
        showSceneTarget(width, height);
    } else {
        freeSceneTarget();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        drawScene(engine, width, height);
    }
    drawUi(width, height, pressed);
    glBindVertexArray(0);
}

namespace {

// The first enabled directional light on an active object, else a default sun.
// The open air's colours: the scene's sky, else a clear day's (Sky's defaults).
const Sky& skyOf(const std::vector<const Sky*>& skies) {
    static const Sky clearDay;
    for (const Sky* sky : skies)
        if (sky->gameObject().activeInHierarchy()) return *sky;
    return clearDay;
}

void sunOf(const std::vector<const Light*>& lights, glm::vec3& toLight, glm::vec3& color) {
    toLight = glm::normalize(kDefaultToSun);
    color = kDefaultSunColor;
    for (const Light* light : lights) {
        if (!light->enabled() || light->type != LightType::Directional || !light->gameObject().activeInHierarchy()) continue;
        toLight = -glm::normalize(light->transform().forward());
        const float intensity = std::isfinite(light->intensity) ? std::max(0.0f, light->intensity) : 1.0f;
        color = rgb(light->color) * intensity;
        return;
    }
}

}  // namespace

struct GlRenderer::View {
    glm::mat4 viewProjection;
    glm::mat4 rotationProjection;  // the view turned but not moved: for directions
    glm::vec3 eye, right, up;
    glm::vec3 toLight, lightColor;
    glm::vec3 fogColor;
    float fogDensity;
    Frustum frustum;
    glm::vec3 zenith, horizon, ambientSky, ambientGround;
};

void GlRenderer::drawScene(Engine& engine, int width, int height) {
    const Camera* camera = scene_.mainCamera();
    if (!camera) {
        // Nothing looks at the world: the UI alone, on a dark screen.
        glClearColor(0.05f, 0.06f, 0.08f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }

    // The game's space is left-handed (+Z forward); GL looks down -Z, so the view turns Z round.
    const Transform& eye = camera->transform();
    const glm::mat4 cameraWorld = glm::translate(glm::mat4(1), eye.position()) * glm::mat4_cast(eye.rotation());
    const glm::mat4 view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(cameraWorld);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const glm::mat4 projection =
        glm::perspective(glm::radians(camera->effectiveFieldOfView()), aspect, camera->effectiveNear(), camera->effectiveFar());
    const Sky& sky = skyOf(scene_.skies());
    const glm::vec3 horizon = rgb(sky.horizon);
    View v{projection * view, projection * glm::mat4(glm::mat3(view)), eye.position(), eye.right(), eye.up(), {}, {}, horizon,
           1.0f / (camera->effectiveFar() * kFogRangeShare), Frustum(projection * view), rgb(sky.zenith), horizon,
           rgb(sky.ambientSky), rgb(sky.ambientGround)};
    sunOf(scene_.lights(), v.toLight, v.lightColor);
    v.lightColor *= std::isfinite(sky.sunlight) ? std::clamp(sky.sunlight, 0.0f, 1.0f) : 1.0f;

    if (camera->clearFlags == CameraClear::SolidColor) {
        const Color& c = camera->backgroundColor;
        v.fogColor = rgb(c);
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // The horizon's colour under the sky's dome: the fogged ground fades into it.
        glClearColor(v.horizon.x, v.horizon.y, v.horizon.z, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    uploadMeshes(engine);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    drawMeshes(v, false);
    // The sky after the solid surfaces, at the far plane, so only the pixels they left open
    // pay for its shading.
    if (camera->clearFlags == CameraClear::Sky) drawSky(v);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawMeshes(v, true);
    drawEffects(v);
    glDepthMask(GL_TRUE);
}

void GlRenderer::uploadMeshes(Engine& engine) {
    // Only what changed since the last look is looked at again (taken here, where it is used:
    // a frame with no camera leaves the notices for the next).
    const Engine::Changes changes = engine.takeChanges();
    batcher_.update(scene_.meshes(), scene_.seenVersion(), changes.everything ? nullptr : &changes.objects);
    if (batcher_.staticChanged()) syncChunks();
    const SceneBatch& moving = batcher_.dynamicBatch();
    dynamicScratch_.assign(moving.opaque.begin(), moving.opaque.end());
    dynamicScratch_.insert(dynamicScratch_.end(), moving.transparent.begin(), moving.transparent.end());
    upload(dynamicScene_, dynamicScratch_.data(), dynamicScratch_.size() * sizeof(SceneVertex));
    dynamicOpaqueCount_ = moving.opaque.size();
    stats_.sceneVertices = staticVertexCount_ + dynamicScratch_.size();
}

// Only the chunks baked again since the last upload go to the GPU; chunks gone are freed.
void GlRenderer::syncChunks() {
    const auto& chunks = batcher_.staticChunks();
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
        chunkScratch_.assign(chunk.batch.opaque.begin(), chunk.batch.opaque.end());
        chunkScratch_.insert(chunkScratch_.end(), chunk.batch.transparent.begin(), chunk.batch.transparent.end());
        upload(gpu.buffer, chunkScratch_.data(), chunkScratch_.size() * sizeof(SceneVertex));
        gpu.revision = chunk.revision;
        gpu.opaqueCount = chunk.batch.opaque.size();
        gpu.transparentCount = chunk.batch.transparent.size();
        gpu.min = chunk.min;
        gpu.max = chunk.max;
    }
}

void GlRenderer::drawMeshes(const View& v, bool transparent) {
    sceneProgram_.use();
    glUniformMatrix4fv(sceneProgram_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(v.viewProjection));
    set(sceneProgram_.uniform("uToLight"), v.toLight);
    set(sceneProgram_.uniform("uLightColor"), v.lightColor);
    set(sceneProgram_.uniform("uAmbientSky"), v.ambientSky);
    set(sceneProgram_.uniform("uAmbientGround"), v.ambientGround);
    set(sceneProgram_.uniform("uCamera"), v.eye);
    set(sceneProgram_.uniform("uFogColor"), v.fogColor);
    glUniform1f(sceneProgram_.uniform("uFogDensity"), v.fogDensity);
    auto draw = [&](Buffer& b, size_t first, size_t count) {
        if (!count) return;
        glBindVertexArray(b.vao);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
        ++stats_.drawCalls;
    };
    // The static chunks the camera may see: the solid ones nearest first, so that what they
    // hide fails the depth test before it is shaded; the see-through ones farthest first.
    if (!transparent) {
        visibleChunks_.clear();
        for (auto& [square, c] : chunkBuffers_) {
            if (!v.frustum.mayContain(c.min, c.max)) continue;
            const glm::vec3 nearest = glm::clamp(v.eye, glm::vec3(c.min), glm::vec3(c.max));
            visibleChunks_.emplace_back(glm::length(nearest - v.eye), &c);
        }
        std::sort(visibleChunks_.begin(), visibleChunks_.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    for (size_t n = 0; n < visibleChunks_.size(); ++n) {
        ChunkBuffer& c = *visibleChunks_[transparent ? visibleChunks_.size() - 1 - n : n].second;
        const size_t count = transparent ? c.transparentCount : c.opaqueCount;
        draw(c.buffer, transparent ? c.opaqueCount : 0, count);
        if (count) stats_.staticVerticesDrawn += count;
    }
    if (transparent)
        draw(dynamicScene_, dynamicOpaqueCount_, dynamicScratch_.size() - dynamicOpaqueCount_);
    else
        draw(dynamicScene_, 0, dynamicOpaqueCount_);
}

void GlRenderer::drawSky(const View& v) {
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
void GlRenderer::drawEffects(const View& v) {
    streaks_.clear();
    glowVertices_.clear();
    for (const ParticleEffect* effect : scene_.particles())
        if (effect->enabled() && effect->gameObject().activeInHierarchy())
            ParticleSampler::sample(*effect, worldMatrix(effect->gameObject().transform()), streaks_);
    for (const Glow* glow : scene_.glows()) {
        if (!glow->enabled() || !glow->gameObject().activeInHierarchy()) continue;
        const float size = std::isfinite(glow->size) ? std::max(0.0f, glow->size) : 0.0f;
        if (size <= 0) continue;
        const glm::vec3 p = glow->gameObject().transform().position();
        const Color& k = glow->color;
        const uint8_t r = byte(k.r), g = byte(k.g), b = byte(k.b), a = byte(k.a);
        const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
        for (const auto& cr : corners) glowVertices_.push_back({p.x, p.y, p.z, cr[0], cr[1], size, r, g, b, a});
    }
    if (!streaks_.empty()) {
        lineVertices_.clear();
        for (const ParticleStreak& s : streaks_) {
            const uint8_t r = byte(s.color.r), g = byte(s.color.g), b = byte(s.color.b), a = byte(s.color.a);
            lineVertices_.push_back({s.head.x, s.head.y, s.head.z, 0, 0, 0, r, g, b, a});
            lineVertices_.push_back({s.tail.x, s.tail.y, s.tail.z, 0, 0, 0, r, g, b, 0});  // fading tail
        }
        upload(lines_, lineVertices_.data(), lineVertices_.size() * sizeof(SceneVertex));
        lineProgram_.use();
        glUniformMatrix4fv(lineProgram_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(v.viewProjection));
        glBindVertexArray(lines_.vao);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lineVertices_.size()));
        ++stats_.drawCalls;
    }
    if (!glowVertices_.empty()) {
        upload(glows_, glowVertices_.data(), glowVertices_.size() * sizeof(SceneVertex));
        glowProgram_.use();
        glUniformMatrix4fv(glowProgram_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(v.viewProjection));
        set(glowProgram_.uniform("uRight"), v.right);
        set(glowProgram_.uniform("uUp"), v.up);
        glBlendFunc(GL_ONE, GL_ONE);
        glBindVertexArray(glows_.vao);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(glowVertices_.size()));
        ++stats_.drawCalls;
    }
}

void GlRenderer::drawUi(int width, int height, const std::vector<const SceneObject*>& pressed) {
    uiMesh_->build(scene_.canvasesInDrawOrder(), pressed, uiScratch_);
    if (const Toast::Message* toast = Device::toast().current())
        uiMesh_->addToast(toast->text, Vec2(static_cast<float>(width), static_cast<float>(height)), uiScratch_);
    stats_.uiVertices = uiScratch_.size();
    if (uiScratch_.empty()) return;
    upload(ui_, uiScratch_.data(), uiScratch_.size() * sizeof(UiVertex));
    splitUiLayers(uiScratch_, uiLayers_);
    uiIndexScratch_.assign(uiLayers_.opaque.begin(), uiLayers_.opaque.end());
    uiIndexScratch_.insert(uiIndexScratch_.end(), uiLayers_.blended.begin(), uiLayers_.blended.end());
    glBindVertexArray(ui_.vao);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiIndexScratch_.size() * sizeof(uint32_t)), uiIndexScratch_.data(),
                 GL_STREAM_DRAW);
    const float triangles = static_cast<float>(uiScratch_.size() / 3);
    const float screen[2] = {static_cast<float>(width), static_cast<float>(height)};

    // The opaque panels first, top-most first, writing depth; then the rest blended over them
    // in painter's order, hidden where a later opaque panel covers them.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (!uiLayers_.opaque.empty()) {
        uiOpaqueProgram_.use();
        glUniform2fv(uiOpaqueProgram_.uniform("uScreen"), 1, screen);
        glUniform1f(uiOpaqueProgram_.uniform("uTriangles"), triangles);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(uiLayers_.opaque.size()), GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
    }
    if (!uiLayers_.blended.empty()) {
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        uiProgram_.use();
        glUniform2fv(uiProgram_.uniform("uScreen"), 1, screen);
        glUniform1f(uiProgram_.uniform("uTriangles"), triangles);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlasTexture_);
        glUniform1i(uiProgram_.uniform("uAtlas"), 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(uiLayers_.blended.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(uiLayers_.opaque.size() * sizeof(uint32_t)));
        ++stats_.drawCalls;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

std::vector<uint8_t> GlRenderer::readPixels(int width, int height) const {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (pixels.empty()) return pixels;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run upward; pictures' run downward.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> line(row);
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
