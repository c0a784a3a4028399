#pragma once
// Collects the visible mesh renderers into a few vertex arrays, so the scene is drawn with a
// handful of draw calls. What stands still (most of a level: track, sleepers, trees,
// stations) is baked once into the static batch, which is rebuilt only when something in it
// moves, changes colour or size, appears or goes. What moves (trains, coaches, lamps that
// blink) is rebuilt every frame in the dynamic batch; once it has rested for a while it joins
// the static batch again. Colours are baked into the vertices, so one batch holds every
// material; see-through materials go to their own arrays, drawn after the solid ones.
// The static batch is laid out in chunks, one per square of ground the things stand on, each
// with its bounds, so the renderer can leave out the chunks the camera cannot see.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/backends/gl/SceneVertex.h"
#include "platform/core/Math.h"
#include "platform/media/MeshRenderer.h"

namespace tsim {
class Engine;
}

namespace tsim::gl {

struct SceneBatch {
    std::vector<SceneVertex> opaque;
    std::vector<SceneVertex> transparent;
    void clear() {
        opaque.clear();
        transparent.clear();
    }
    size_t vertexCount() const { return opaque.size() + transparent.size(); }
};

// A stretch of the static batch: the vertices of the things standing on one square of ground.
struct StaticChunk {
    size_t firstOpaque = 0, opaqueCount = 0;
    size_t firstTransparent = 0, transparentCount = 0;
    Vec3 min{0.0f}, max{0.0f};  // the bounds of its vertices
};

class SceneBatcher {
public:
    // The side of a chunk's square, metres.
    static constexpr float kChunkSize = 200;
    // Frames an object must keep still before it joins the static batch again.
    static constexpr int kSettleFrames = 30;
    // Drawn for a renderer whose material slot is empty or names no material.
    static constexpr Color kMissingMaterial{0.75f, 0.75f, 0.75f, 1.0f};

    // Looks at every renderer once (in load order, active or not). Afterwards staticChanged()
    // tells whether the static batch must go to the GPU again.
    void update(const std::vector<MeshRenderer*>& renderers);
    // The same over every renderer of the engine's objects.
    void update(Engine& engine);

    const SceneBatch& staticBatch() const { return static_; }
    const std::vector<StaticChunk>& staticChunks() const { return chunks_; }
    const SceneBatch& dynamicBatch() const { return dynamic_; }
    bool staticChanged() const { return staticChanged_; }
    size_t staticRebuilds() const { return rebuilds_; }
    size_t staticRenderers() const;
    size_t dynamicRenderers() const;

private:
    struct Look {
        glm::mat4 world;
        MeshKind mesh;
        Vec3 size;
        int segments;
        Color color;
        bool operator==(const Look&) const = default;
    };
    struct Entry {
        Look look;
        int stillFrames = 0;
        bool isStatic = true;
        uint64_t seenFrame = 0;
    };

    static void bake(const Look& look, SceneBatch& into);

    std::unordered_map<const MeshRenderer*, Entry> entries_;
    void rebuildStatic();

    SceneBatch static_;
    std::vector<StaticChunk> chunks_;
    SceneBatch dynamic_;
    bool staticChanged_ = false;
    uint64_t frame_ = 0;
    size_t rebuilds_ = 0;
};

}  // namespace tsim::gl
