#include "platform/backends/gl/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/backends/gl/UiLayers.h"
#include "platform/backends/gl/UiMesh.h"
#include "platform/backends/gl/WorldMatrix.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/media/Camera.h"
#include "platform/media/Glow.h"
#include "platform/media/Light.h"
#include "platform/media/ParticleEffect.h"
#include "platform/media/Sky.h"

namespace tsim::gl {

namespace {

constexpr glm::vec3 kDefaultToSun(0.42f, 0.78f, -0.46f);
constexpr glm::vec3 kDefaultSunColor(1.0f, 0.96f, 0.88f);
// Fog reaches 63 % of the horizon colour at 1 / density metres.
constexpr float kFogRangeShare = 0.55f;  // of the camera's far plane

uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f)); }

glm::vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

// The open air's colours: the scene's sky, else a clear day's (Sky's defaults).
const Sky& skyOf(const std::vector<const Sky*>& skies) {
    static const Sky clearDay;
    for (const Sky* sky : skies)
        if (sky->gameObject().activeInHierarchy()) return *sky;
    return clearDay;
}

// The first enabled directional light on an active object, else a default sun.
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

// The first enabled spot light on an active object: a headlamp, aimed a little down at the track.
void lampOf(const std::vector<const Light*>& lights, SceneView& v) {
    v.lampColor = glm::vec3(0);
    for (const Light* light : lights) {
        if (!light->enabled() || light->type != LightType::Spot || !light->gameObject().activeInHierarchy()) continue;
        const float intensity = std::isfinite(light->intensity) ? std::max(0.0f, light->intensity) : 1.0f;
        const float range = std::isfinite(light->range) ? std::max(0.0f, light->range) : 0.0f;
        const float angle = std::isfinite(light->spotAngle) ? std::clamp(light->spotAngle, 1.0f, 170.0f) : 30.0f;
        if (intensity <= 0 || range <= 0) continue;
        const Transform& t = light->transform();
        constexpr float kDip = 0.06f;  // of the way down for each of the way on: the beam meets the rails ahead
        v.lampAt = t.position();
        v.lampAim = glm::normalize(t.forward() - t.up() * kDip);
        v.lampColor = rgb(light->color) * intensity;
        v.lampRange = range;
        v.lampCone = std::cos(glm::radians(angle / 2));
        return;
    }
}

template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

bool FrameContent::sameWorld(const FrameContent& o) const {
    if (stillMeshesChanged || width != o.width || height != o.height || hasCamera != o.hasCamera) return false;
    return !hasCamera || (view == o.view && movingOpaque == o.movingOpaque && sameBytes(moving, o.moving) &&
                          sameBytes(lines, o.lines) && sameBytes(glows, o.glows));
}

bool FrameContent::sameScene(const FrameContent& o) const {
    // Whatever moves behind a menu's backdrop is not seen.
    if (sceneHidden && o.sceneHidden && !stillMeshesChanged && width == o.width && height == o.height && hasCamera == o.hasCamera)
        return true;
    return sameWorld(o);
}

bool FrameContent::samePicture(const FrameContent& o) const { return sameScene(o) && sameBytes(ui, o.ui); }

namespace {

// Whether a vertex is the same but for having crept less than kCreep pixels (its colour aside):
// a shape's measures, in pixels, may differ by as little (they are worked out from the moved
// corners), a texture's place not at all.
bool crept(const UiVertex& a, const UiVertex& b) {
    auto near = [](float p, float q) { return std::abs(p - q) < kCreep; };
    if (a.mode != b.mode || !near(a.x, b.x) || !near(a.y, b.y)) return false;
    if (a.mode == kAtlas ? (a.u != b.u || a.v != b.v) : (!near(a.u, b.u) || !near(a.v, b.v))) return false;
    return near(a.halfWidth, b.halfWidth) && near(a.halfHeight, b.halfHeight) && near(a.radius, b.radius);
}

// Whether vertices [0, count) of both differ only by small steps of colour (and creeping).
bool fadingOnly(const std::vector<UiVertex>& now, const std::vector<UiVertex>& shown, size_t count) {
    bool changed = false;
    for (size_t i = 0; i < count; ++i) {
        const UiVertex& a = now[i];
        const UiVertex& b = shown[i];
        if (std::memcmp(&a, &b, sizeof(UiVertex)) == 0) continue;
        if (!crept(a, b)) return false;
        for (auto [x, y] : {std::pair{a.r, b.r}, std::pair{a.g, b.g}, std::pair{a.b, b.b}, std::pair{a.a, b.a}})
            if (std::abs(static_cast<int>(x) - static_cast<int>(y)) > kFadeStep) return false;
        changed = true;
    }
    return changed;
}

}  // namespace

size_t coveredVertices(const std::vector<UiVertex>& ui, int width, int height) {
    // A dim leaves the banner's strip to the banner's own: most of the window is enough.
    constexpr float kDimShare = 0.75f;
    const float window = static_cast<float>(width) * static_cast<float>(height);
    for (size_t end = ui.size() / 6 * 6; end >= 6; end -= 3) {
        const UiVertex* quad = &ui[end - 6];
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        bool flat = true;
        for (int k = 0; k < 6; ++k) {
            flat = flat && quad[k].mode == kFlat && std::memcmp(&quad[k].r, &quad[0].r, 4) == 0;
            x0 = std::min(x0, quad[k].x);
            y0 = std::min(y0, quad[k].y);
            x1 = std::max(x1, quad[k].x);
            y1 = std::max(y1, quad[k].y);
        }
        // See-through: a dim over what it covers. An opaque one is drawn as cheaply as it comes.
        if (flat && quad[0].a < 255 && (x1 - x0) * (y1 - y0) >= kDimShare * window) return end;
    }
    return 0;
}

size_t stillVertices(const FrameContent& now, const FrameContent& shown) {
    if (!now.sameScene(shown) || now.ui.empty()) return 0;
    const size_t shared = std::min(now.ui.size(), shown.ui.size()) / 3 * 3;
    size_t still = 0;
    while (still < shared && std::memcmp(&now.ui[still], &shown.ui[still], 3 * sizeof(UiVertex)) == 0) still += 3;
    return now.ui.size() - still <= now.ui.size() / 4 ? still : 0;
}

bool FrameContent::sameCoveredScreen(const FrameContent& o, bool fadesToo) const {
    if (coveredVertices == 0 || coveredVertices != o.coveredVertices || !sameScene(o)) return false;
    if (std::memcmp(ui.data(), o.ui.data(), coveredVertices * sizeof(UiVertex)) == 0) return true;
    return fadesToo && fadingOnly(ui, o.ui, coveredVertices);
}

bool onlyCreeping(const FrameContent& now, const FrameContent& shown) {
    if (!now.sameScene(shown) || now.ui.size() != shown.ui.size()) return false;
    bool changed = false;
    for (size_t i = 0; i < now.ui.size(); ++i) {
        const UiVertex& a = now.ui[i];
        const UiVertex& b = shown.ui[i];
        if (std::memcmp(&a, &b, sizeof(UiVertex)) == 0) continue;
        if (std::memcmp(&a.r, &b.r, 4) != 0 || !crept(a, b)) return false;
        changed = true;
    }
    return changed;
}

bool onlyFading(const FrameContent& now, const FrameContent& shown) {
    if (!now.sameScene(shown) || now.ui.size() != shown.ui.size()) return false;
    return fadingOnly(now.ui, shown.ui, now.ui.size());
}

std::optional<std::vector<PixelRect>> changedAreas(const FrameContent& now, const FrameContent& shown, float maxShare) {
    if (!now.sameScene(shown)) return std::nullopt;
    return changedAreas(now.ui, now.ui.size(), shown.ui, shown.ui.size(), now.width, now.height, maxShare);
}

void FrameBuilder::build(Engine& engine, int width, int height, const std::vector<const SceneObject*>& pressed, FrameContent& out) {
    out.width = width;
    out.height = height;
    out.stillMeshesChanged = false;
    scene_.refresh(engine);
    buildScene(engine, width, height, out);
    ui_.build(scene_.canvasesInDrawOrder(), pressed, out.ui);
    if (const Toast::Message* toast = Device::toast().current())
        ui_.addToast(toast->text, Vec2(static_cast<float>(width), static_cast<float>(height)), out.ui);
    out.coveredVertices = coveredVertices(out.ui, width, height);
    out.sceneHidden = out.hasCamera && opaqueOverWindow(out.ui, out.ui.size(), width, height);
}

void FrameBuilder::buildScene(Engine& engine, int width, int height, FrameContent& out) {
    const Camera* camera = scene_.mainCamera();
    out.hasCamera = camera != nullptr;
    out.moving.clear();
    out.lines.clear();
    out.glows.clear();
    out.movingOpaque = 0;
    if (!camera || width <= 0 || height <= 0) return;

    // The game's space is left-handed (+Z forward); GL looks down -Z, so the view turns Z round.
    const Transform& eye = camera->transform();
    const glm::mat4 cameraWorld = glm::translate(glm::mat4(1), eye.position()) * glm::mat4_cast(eye.rotation());
    const glm::mat4 view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(cameraWorld);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const glm::mat4 projection =
        glm::perspective(glm::radians(camera->fieldOfViewAt(aspect)), aspect, camera->effectiveNear(), camera->effectiveFar());
    SceneView& v = out.view;
    v.viewProjection = projection * view;
    v.rotationProjection = projection * glm::mat4(glm::mat3(view));
    v.eye = eye.position();
    v.right = eye.right();
    v.up = eye.up();
    sunOf(scene_.lights(), v.toLight, v.lightColor);
    const Sky& sky = skyOf(scene_.skies());
    v.fogDensity = 1.0f / sky.fogReach(camera->effectiveFar() * kFogRangeShare);
    v.lightColor *= std::isfinite(sky.sunlight) ? std::clamp(sky.sunlight, 0.0f, 1.0f) : 1.0f;
    // The lamp shows most where the sun is weak: at dusk, under the storm, in a tunnel's gloom.
    lampOf(scene_.lights(), v);
    v.lampColor *= 1.0f - 0.6f * std::clamp(glm::dot(v.lightColor, glm::vec3(0.3f, 0.59f, 0.11f)) / 1.1f, 0.0f, 1.0f);
    v.zenith = rgb(sky.zenith);
    v.horizon = rgb(sky.horizon);
    v.ambientSky = rgb(sky.ambientSky);
    v.ambientGround = rgb(sky.ambientGround);
    v.sky = camera->clearFlags == CameraClear::Sky;
    // Else than with a colour of its own, the screen is cleared to the horizon, which the
    // fogged ground fades into.
    v.clearColor = camera->clearFlags == CameraClear::SolidColor ? rgb(camera->backgroundColor) : v.horizon;
    v.fogColor = v.clearColor;

    // Only what changed since the last look is looked at again (taken here, where it is used:
    // a frame with no camera leaves the notices for the next).
    const Engine::Changes changes = engine.takeChanges();
    batcher_.update(scene_.meshes(), scene_.seenVersion(), changes.everything ? nullptr : &changes.objects);
    out.stillMeshesChanged = batcher_.staticChanged();
    const SceneBatch& moving = batcher_.dynamicBatch();
    // What moves is drawn without the ground's grain, which would slide over it.
    out.moving.assign(moving.opaque.begin(), moving.opaque.end());
    out.moving.insert(out.moving.end(), moving.grained.begin(), moving.grained.end());
    out.moving.insert(out.moving.end(), moving.transparent.begin(), moving.transparent.end());
    out.movingOpaque = moving.opaque.size() + moving.grained.size();
    buildEffects(out);
}

void FrameBuilder::buildEffects(FrameContent& out) {
    streaks_.clear();
    for (const ParticleEffect* effect : scene_.particles())
        if (effect->enabled() && effect->gameObject().activeInHierarchy())
            ParticleSampler::sample(*effect, worldMatrix(effect->gameObject().transform()), streaks_);
    for (const ParticleStreak& s : streaks_) {
        const uint8_t r = byte(s.color.r), g = byte(s.color.g), b = byte(s.color.b), a = byte(s.color.a);
        out.lines.push_back({s.head.x, s.head.y, s.head.z, 0, 0, 0, r, g, b, a});
        out.lines.push_back({s.tail.x, s.tail.y, s.tail.z, 0, 0, 0, r, g, b, 0});  // fading tail
    }
    for (const Glow* glow : scene_.glows()) {
        if (!glow->enabled() || !glow->gameObject().activeInHierarchy()) continue;
        const float size = std::isfinite(glow->size) ? std::max(0.0f, glow->size) : 0.0f;
        if (size <= 0) continue;
        const glm::vec3 p = glow->gameObject().transform().position();
        const Color& k = glow->color;
        const uint8_t r = byte(k.r), g = byte(k.g), b = byte(k.b), a = byte(k.a);
        const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
        for (const auto& cr : corners) out.glows.push_back({p.x, p.y, p.z, cr[0], cr[1], size, r, g, b, a});
    }
}

}  // namespace tsim::gl
