#pragma once
// Collects the visible mesh renderers into a few vertex arrays, so the scene is drawn with a
// handful of draw calls. What stands still (most of a level: track, sleepers, trees,
// stations) is baked once into the static chunks; what moves (trains, coaches, lamps that
// blink) is rebuilt every frame in the dynamic batch, and once it has rested for a while it
// joins the static chunks again. Colours are baked into the vertices, so one batch holds every
// material; see-through materials go to their own arrays, drawn after the solid ones, and the
// ground's (the solid surfaces with a grain) to theirs, drawn by the one program that pays for
// the grain's lookup per pixel.
//
// The static part is laid out in chunks, one per square of ground the things stand on, each
// with its bounds, so the renderer can leave out the chunks the camera cannot see — and when
// something in it moves, changes colour or size, appears or goes, only its own chunk is baked
// again. Given the engine's change notices, a frame looks only at the renderers on objects that
// changed (or under one: a parent's move moves its children), at the moving ones, and at a
// slice of the rest in full, for changes made past the setters; without notices it looks at
// every renderer by its cheap fields, a slice of them in full. A renderer's pose is worked out
// only when its transform (or a parent's) has changed.
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/backends/gl/FarDetail.h"
#include "platform/backends/gl/MeshBuilder.h"
#include "platform/backends/gl/SceneVertex.h"
#include "platform/core/Math.h"
#include "platform/media/MeshRenderer.h"

namespace tsim {
class Engine;
class SceneObject;
}

namespace tsim::gl {

struct SceneBatch {
    std::vector<SceneVertex> grained;  // solid surfaces that show the ground's grain
    std::vector<SceneVertex> opaque;   // the other solid ones
    std::vector<SceneVertex> transparent;
    void clear() {
        grained.clear();
        opaque.clear();
        transparent.clear();
    }
    size_t vertexCount() const { return grained.size() + opaque.size() + transparent.size(); }
};

// The things standing still on one square of ground.
struct StaticChunk {
    std::pair<int, int> square{0, 0};  // in chunk sides along x and z
    // What every band of distance draws comes first, then what only the nearer bands draw
    // (FarDetail): band k draws the first grainedIn[k], opaqueIn[k] and transparentIn[k] of
    // each kind of vertex; the nearest band draws them all.
    SceneBatch batch;
    size_t grainedIn[FarDetail::kBands] = {}, opaqueIn[FarDetail::kBands] = {}, transparentIn[FarDetail::kBands] = {};
    Vec3 min{0.0f}, max{0.0f};  // the bounds of its vertices
    // The bounds of the parts a far band leaves out, which decide the band the chunk is drawn
    // at; empty (min above max) when every band draws everything.
    Vec3 detailMin{0.0f}, detailMax{0.0f};
    uint64_t revision = 0;      // moves on with every bake, so a copy on the GPU knows it is old
};

class SceneBatcher {
public:
    // The side of a chunk's square, metres.
    static constexpr float kChunkSize = 200;
    // Frames an object must keep still before it joins the static chunks again.
    static constexpr int kSettleFrames = 30;
    // Every frame one renderer in this many is checked in full, pose included, whatever its
    // transform says: a change made past the setters shows within this many frames.
    static constexpr int kFullCheckSlices = 64;
    // Drawn for a renderer whose material slot is empty or names no material.
    static constexpr Color kMissingMaterial{0.75f, 0.75f, 0.75f, 1.0f};

    // Looks at the renderers (in load order, active or not). `listVersion` names the list:
    // while it stays the same the list must hold the same renderers in the same order.
    // `changed`: the objects whose pose, activity or renderers changed since the last update
    // (Engine::takeChanges), or null when that is not known. Afterwards staticChanged() tells
    // whether any chunk was baked again.
    void update(const std::vector<MeshRenderer*>& renderers, unsigned long long listVersion,
                const std::vector<SceneObject*>* changed = nullptr);
    // The same over every renderer of the engine's objects, found afresh, with its notices.
    void update(Engine& engine);

    // By square, in a fixed order; only chunks with something in them.
    const std::map<std::pair<int, int>, StaticChunk>& staticChunks() const { return chunks_; }
    const SceneBatch& dynamicBatch() const { return dynamic_; }
    bool staticChanged() const { return staticChanged_; }
    size_t staticRebuilds() const { return rebuilds_; }      // chunk bakes in all
    size_t staticVertexCount() const;
    size_t staticRenderers() const;
    size_t dynamicRenderers() const;
    // How many renderers the last update looked at.
    size_t lookedAt() const { return lookedAt_; }

private:
    struct Look {
        glm::mat4 world;
        MeshKind mesh;
        Vec3 size;
        int segments;
        Color color;
        const std::vector<float>* heights;  // a terrain's corners, else null
        std::uint64_t heightsKey;           // MeshRenderer::shapeKey
        const std::string* text;            // a lettering's words, else null
        const std::vector<float>* tints;    // a terrain's corner colours, else null
        uint8_t grain;                      // GrainByte, for a solid surface
        bool operator==(const Look&) const = default;
    };
    using Square = std::pair<int, int>;
    struct Entry {
        const MeshRenderer* renderer = nullptr;
        Look look{};
        Square square{0, 0};             // where it was baked, while static
        unsigned long long poseKey = 0;  // the sum of its transform chain's revisions
        int stillFrames = 0;
        bool drawn = false;  // visible at the last look
        bool isStatic = true;
    };

    // A mesh's triangles in its own space, built once per kind, size and segments: a level
    // repeats a few shapes thousands of times (sleepers, rails, trees).
    const std::vector<LocalTriangle>& trianglesOf(const Look& look);
    void bake(const Look& look, SceneBatch& into);
    static Square squareOf(const Look& look);
    void follow(const std::vector<MeshRenderer*>& renderers);
    // The entries the notices name: on the changed objects and everything under them.
    void collectChanged(const std::vector<SceneObject*>& changed);
    void look(Entry& e, bool full);
    void rebake();

    struct ShapeKey {
        MeshKind mesh;
        Vec3 size;
        int segments;
        std::uint64_t heightsKey;
        bool operator<(const ShapeKey& o) const {
            if (mesh != o.mesh) return mesh < o.mesh;
            if (heightsKey != o.heightsKey) return heightsKey < o.heightsKey;
            if (segments != o.segments) return segments < o.segments;
            if (size.x != o.size.x) return size.x < o.size.x;
            if (size.y != o.size.y) return size.y < o.size.y;
            return size.z < o.size.z;
        }
    };
    static constexpr size_t kMaxShapes = 4096;  // past this many (sizes that keep changing) start again
    std::map<ShapeKey, std::vector<LocalTriangle>> shapes_;

    std::vector<Entry> entries_;  // in the order of the renderers list
    std::unordered_map<const SceneObject*, std::vector<uint32_t>> entriesOf_;  // by the object they are on
    std::vector<uint32_t> moving_;  // the entries not static at the last look
    std::vector<uint32_t> visit_, stillMoving_;
    std::vector<SceneObject*> walkStack_;
    unsigned long long colorChangesSeen_ = 0;
    size_t lookedAt_ = 0;
    unsigned long long listVersion_ = 0;
    bool haveList_ = false;
    std::vector<Square> dirty_;
    std::vector<std::pair<const Entry*, int>> toBake_;  // in the chunks baked again, with their farthest band

    std::map<Square, StaticChunk> chunks_;
    SceneBatch dynamic_;
    bool staticChanged_ = false;
    uint64_t frame_ = 0;
    uint64_t bakes_ = 0;
    size_t rebuilds_ = 0;
};

}  // namespace tsim::gl
