#include "platform/backends/gl/SceneBatcher.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/backends/gl/MeshBuilder.h"
#include "platform/backends/gl/SceneIndex.h"
#include "platform/backends/gl/WorldMatrix.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/media/Material.h"

namespace tsim::gl {

namespace {
constexpr float kSeeThrough = 0.995f;
}

void SceneBatcher::bake(const Look& look, SceneBatch& into) {
    const auto triangles = MeshBuilder::build(look.mesh, look.size, look.segments);
    MeshBuilder::bake(triangles, look.world, look.color, look.color.a < kSeeThrough ? into.transparent : into.opaque);
}

void SceneBatcher::update(Engine& engine) {
    SceneIndex index;
    index.rescan(engine);
    update(index.meshes());
}

void SceneBatcher::update(const std::vector<MeshRenderer*>& renderers) {
    ++frame_;
    dynamic_.clear();
    bool dirty = false;
    for (MeshRenderer* renderer : renderers) {
        if (!renderer->enabled() || !renderer->gameObject().activeInHierarchy()) continue;
        const Material* material = renderer->drawnMaterial(0);
        const Color color = material ? material->color() : kMissingMaterial;
        if (!(color.a > 0)) continue;  // fully transparent: nothing to draw
        const Look look{worldMatrix(renderer->gameObject().transform()), renderer->mesh, renderer->effectiveSize(),
                        renderer->effectiveSegments(), color};
        auto [it, added] = entries_.try_emplace(renderer);
        Entry& e = it->second;
        if (added) {
            e.look = look;
            dirty = true;  // new things start out as still
        } else if (!(e.look == look)) {
            e.look = look;
            e.stillFrames = 0;
            if (e.isStatic) {
                e.isStatic = false;
                dirty = true;
            }
        } else if (!e.isStatic && ++e.stillFrames >= kSettleFrames) {
            e.isStatic = true;
            dirty = true;
        }
        e.seenFrame = frame_;
        if (!e.isStatic) bake(e.look, dynamic_);
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.seenFrame != frame_) {
            dirty = dirty || it->second.isStatic;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    staticChanged_ = dirty;
    if (dirty) rebuildStatic();
}

void SceneBatcher::rebuildStatic() {
    ++rebuilds_;
    static_.clear();
    chunks_.clear();
    // Grouped by the square the thing stands on (where its origin is), in a fixed order.
    std::map<std::pair<int, int>, std::vector<const Look*>> squares;
    for (const auto& [renderer, e] : entries_) {
        if (!e.isStatic) continue;
        const glm::vec4& at = e.look.world[3];
        const std::pair<int, int> square{static_cast<int>(std::floor(at.x / kChunkSize)), static_cast<int>(std::floor(at.z / kChunkSize))};
        squares[square].push_back(&e.look);
    }
    for (const auto& [square, looks] : squares) {
        StaticChunk c;
        c.firstOpaque = static_.opaque.size();
        c.firstTransparent = static_.transparent.size();
        for (const Look* look : looks) bake(*look, static_);
        c.opaqueCount = static_.opaque.size() - c.firstOpaque;
        c.transparentCount = static_.transparent.size() - c.firstTransparent;
        c.min = Vec3(INFINITY);
        c.max = Vec3(-INFINITY);
        auto grow = [&](const std::vector<SceneVertex>& vertices, size_t first, size_t count) {
            for (size_t i = first; i < first + count; ++i) {
                const Vec3 p(vertices[i].x, vertices[i].y, vertices[i].z);
                c.min = glm::min(c.min, p);
                c.max = glm::max(c.max, p);
            }
        };
        grow(static_.opaque, c.firstOpaque, c.opaqueCount);
        grow(static_.transparent, c.firstTransparent, c.transparentCount);
        if (c.opaqueCount + c.transparentCount > 0) chunks_.push_back(c);
    }
}

size_t SceneBatcher::staticRenderers() const {
    size_t n = 0;
    for (const auto& [r, e] : entries_) n += e.isStatic ? 1 : 0;
    return n;
}

size_t SceneBatcher::dynamicRenderers() const { return entries_.size() - staticRenderers(); }

}  // namespace tsim::gl
