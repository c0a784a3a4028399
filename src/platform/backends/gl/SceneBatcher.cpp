#include "platform/backends/gl/SceneBatcher.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/backends/gl/MeshBuilder.h"
#include "platform/backends/gl/SceneIndex.h"
#include "platform/backends/gl/WorldMatrix.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/Material.h"

namespace tsim::gl {

namespace {
// Alpha below this goes to the transparent array: 0.99 is see-through, 0.996 still counts as
// solid.
constexpr float kSeeThrough = 0.995f;

// Moves on when the transform or any of its parents changes (revisions only grow).
unsigned long long poseKeyOf(const Transform& t) {
    // A sum is enough because no revision goes down: a change anywhere in the chain raises it.
    // Under another parent the sum could come out the same, but a new list makes every look a full
    // one.
    unsigned long long key = 0;
    for (const Transform* p = &t; p; p = p->parent()) key += p->revision();
    return key;
}
}  // namespace

GrainByte grainOf(const std::string& texture) {
    if (texture == "ground") return kGroundGrain;
    if (texture == "gravel") return kGravelGrain;
    return kNoGrain;
}

const std::vector<LocalTriangle>& SceneBatcher::trianglesOf(const Look& look) {
    const ShapeKey key{look.mesh, look.size, look.segments, look.heightsKey};
    if (auto it = shapes_.find(key); it != shapes_.end()) return it->second;
    if (shapes_.size() >= kMaxShapes) shapes_.clear();
    static const std::vector<float> flat;
    return shapes_.emplace(key, MeshBuilder::build(look.mesh, look.size, look.segments, look.heights ? *look.heights : flat,
                                                          look.text ? std::string_view(*look.text) : std::string_view(),
                                                          look.tints ? *look.tints : flat))
        .first->second;
}

void SceneBatcher::bake(const Look& look, SceneBatch& into) {
    if (look.color.a < kSeeThrough) {
        MeshBuilder::bake(trianglesOf(look), look.world, look.color, into.transparent);
        return;
    }
    Color solid = look.color;
    solid.a = static_cast<float>(look.grain) / 255.0f;
    MeshBuilder::bake(trianglesOf(look), look.world, solid, look.grain == kNoGrain ? into.opaque : into.grained);
}

SceneBatcher::Square SceneBatcher::squareOf(const Look& look) {
    // The square the thing stands on: where its origin is.
    const glm::vec4& at = look.world[3];
    // floor and not a plain cast, which would fold both sides of zero into one square: x = -10
    // gives -1, x = 10 gives 0 and x = 450 gives 2.
    return {static_cast<int>(std::floor(at.x / kChunkSize)), static_cast<int>(std::floor(at.z / kChunkSize))};
}

void SceneBatcher::update(Engine& engine) {
    SceneIndex index;
    index.rescan(engine);
    const Engine::Changes changes = engine.takeChanges();
    update(index.meshes(), engine.structureVersion(), changes.everything ? nullptr : &changes.objects);
}

void SceneBatcher::update(const std::vector<MeshRenderer*>& renderers, unsigned long long listVersion,
                          const std::vector<SceneObject*>* changed) {
    // The dynamic batch must be empty before the looks begin, since they append to it, and the
    // static chunks wait until all looks are done, when the dirty squares are known.
    ++frame_;
    dynamic_.clear();
    const bool newList = !haveList_ || listVersion != listVersion_ || renderers.size() != entries_.size();
    if (newList) {
        follow(renderers);
        listVersion_ = listVersion;
        haveList_ = true;
    }
    // A colour changed somewhere, and nothing says whose: everything is looked at this once.
    const bool recoloured = Material::mainColorChanges() != colorChangesSeen_;
    colorChangesSeen_ = Material::mainColorChanges();
    // In frame 130 the slice is 130 % 64 = 2, so entries 2, 66, 130 and so on are checked in full.
    const size_t slice = frame_ % kFullCheckSlices;
    stillMoving_.clear();
    auto lookAt = [&](size_t i, bool full) {
        look(entries_[i], full);
        if (entries_[i].drawn && !entries_[i].isStatic) stillMoving_.push_back(static_cast<uint32_t>(i));
    };
    if (newList || !changed || recoloured) {
        for (size_t i = 0; i < entries_.size(); ++i) lookAt(i, newList || i % kFullCheckSlices == slice);
        lookedAt_ = entries_.size();
    } else {
        // Moving entries are visited even without a notice: their vertices went with the cleared
        // dynamic batch, and their still frames must go on counting.
        visit_.assign(moving_.begin(), moving_.end());
        for (size_t i = slice; i < entries_.size(); i += kFullCheckSlices) visit_.push_back(static_cast<uint32_t>(i));
        collectChanged(*changed);
        // In list order, once each: the moving things are baked in the same order every frame.
        std::sort(visit_.begin(), visit_.end());
        visit_.erase(std::unique(visit_.begin(), visit_.end()), visit_.end());
        for (uint32_t i : visit_) lookAt(i, i % kFullCheckSlices == slice);
        lookedAt_ = visit_.size();
    }
    moving_.swap(stillMoving_);
    rebake();
}

void SceneBatcher::collectChanged(const std::vector<SceneObject*>& changed) {
    for (SceneObject* root : changed) {
        // Walks the whole subtree with a stack of its own. A child that is also in the notices is
        // found twice; the caller removes the duplicates.
        walkStack_.assign(1, root);
        while (!walkStack_.empty()) {
            const SceneObject* o = walkStack_.back();
            walkStack_.pop_back();
            if (auto it = entriesOf_.find(o); it != entriesOf_.end()) visit_.insert(visit_.end(), it->second.begin(), it->second.end());
            walkStack_.insert(walkStack_.end(), o->children().begin(), o->children().end());
        }
    }
}

// A new list of renderers: what each one was is kept; those gone leave their chunks.
void SceneBatcher::follow(const std::vector<MeshRenderer*>& renderers) {
    std::unordered_map<const MeshRenderer*, Entry> before;
    before.reserve(entries_.size());
    // Renderers that are gone may no longer exist, so the old pointers serve only as keys here and
    // are not followed.
    for (const Entry& e : entries_) before.emplace(e.renderer, e);
    entries_.clear();
    entries_.reserve(renderers.size());
    entriesOf_.clear();
    for (size_t i = 0; i < renderers.size(); ++i) entriesOf_[&renderers[i]->gameObject()].push_back(static_cast<uint32_t>(i));
    for (const MeshRenderer* r : renderers) {
        auto it = before.find(r);
        if (it == before.end()) {
            Entry e;
            e.renderer = r;
            entries_.push_back(e);
        } else {
            entries_.push_back(it->second);
            before.erase(it);
        }
    }
    for (const auto& [renderer, e] : before)
        if (e.drawn && e.isStatic) dirty_.push_back(e.square);
}

void SceneBatcher::look(Entry& e, bool full) {
    const MeshRenderer& r = *e.renderer;
    const Material* material = r.drawnMaterial(0);
    const Color color = material ? material->color() : kMissingMaterial;
    // Fully transparent draws nothing, like hidden.
    if (!r.enabled() || !r.gameObject().activeInHierarchy() || !(color.a > 0)) {
        if (e.drawn && e.isStatic) dirty_.push_back(e.square);
        e.drawn = false;
        return;
    }
    const Transform& t = r.gameObject().transform();
    const unsigned long long key = poseKeyOf(t);
    const bool raised = r.mesh == MeshKind::Terrain;
    Look now{e.look.world, r.mesh, r.effectiveSize(), r.effectiveSegments(), color, raised ? &r.effectiveHeights() : nullptr,
             r.shapeKey(), r.mesh == MeshKind::Lettering ? &r.text : nullptr, raised ? &r.effectiveTints() : nullptr,
             material ? grainOf(material->texture()) : kNoGrain};
    if (!e.drawn || full || key != e.poseKey) now.world = worldMatrix(t);
    e.poseKey = key;
    if (!e.drawn) {
        // Things that appear start out as still.
        e.look = now;
        e.drawn = true;
        e.isStatic = true;
        e.stillFrames = 0;
        e.square = squareOf(now);
        dirty_.push_back(e.square);
    } else if (!(e.look == now)) {
        e.look = now;
        e.stillFrames = 0;
        if (e.isStatic) {
            e.isStatic = false;
            dirty_.push_back(e.square);
        }
    } else if (!e.isStatic && ++e.stillFrames >= kSettleFrames) {
        e.isStatic = true;
        e.square = squareOf(e.look);
        dirty_.push_back(e.square);
    }
    if (!e.isStatic) bake(e.look, dynamic_);
}

// Bakes again the chunks something left, joined or changed in; the others keep their vertices.
// Each chunk's parts go in by the farthest band that draws them, farthest first, so a band
// draws the start of the chunk's vertices.
void SceneBatcher::rebake() {
    staticChanged_ = !dirty_.empty();
    if (dirty_.empty()) return;
    std::sort(dirty_.begin(), dirty_.end());
    dirty_.erase(std::unique(dirty_.begin(), dirty_.end()), dirty_.end());
    for (const Square& s : dirty_) {
        StaticChunk& c = chunks_[s];
        c.batch.clear();
        c.detailMin = Vec3(INFINITY);
        c.detailMax = Vec3(-INFINITY);
    }
    auto grow = [](Vec3& lo, Vec3& hi, const std::vector<SceneVertex>& vertices, size_t from) {
        for (size_t i = from; i < vertices.size(); ++i) {
            const Vec3 p(vertices[i].x, vertices[i].y, vertices[i].z);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    };
    toBake_.clear();
    for (const Entry& e : entries_)
        if (e.drawn && e.isStatic && std::binary_search(dirty_.begin(), dirty_.end(), e.square))
            toBake_.emplace_back(&e, FarDetail::farthestBand(FarDetail::thickness(e.look.mesh, e.look.size, e.look.world)));
    for (int band = FarDetail::kBands - 1; band >= 0; --band) {
        for (const auto& [entry, farthest] : toBake_) {
            if (farthest != band) continue;
            const Entry& e = *entry;
            StaticChunk& c = chunks_[e.square];
            const size_t grainedFrom = c.batch.grained.size(), opaqueFrom = c.batch.opaque.size(),
                         transparentFrom = c.batch.transparent.size();
            bake(e.look, c.batch);
            if (band + 1 < FarDetail::kBands) {
                grow(c.detailMin, c.detailMax, c.batch.grained, grainedFrom);
                grow(c.detailMin, c.detailMax, c.batch.opaque, opaqueFrom);
                grow(c.detailMin, c.detailMax, c.batch.transparent, transparentFrom);
            }
        }
        for (const Square& s : dirty_) {
            StaticChunk& c = chunks_[s];
            c.grainedIn[band] = c.batch.grained.size();
            c.opaqueIn[band] = c.batch.opaque.size();
            c.transparentIn[band] = c.batch.transparent.size();
        }
    }
    for (const Square& s : dirty_) {
        auto it = chunks_.find(s);
        StaticChunk& c = it->second;
        if (c.batch.vertexCount() == 0) {
            chunks_.erase(it);
            continue;
        }
        c.square = s;
        c.revision = ++bakes_;
        ++rebuilds_;
        c.min = Vec3(INFINITY);
        c.max = Vec3(-INFINITY);
        for (const auto* vertices : {&c.batch.grained, &c.batch.opaque, &c.batch.transparent}) grow(c.min, c.max, *vertices, 0);
    }
    dirty_.clear();
}

size_t SceneBatcher::staticVertexCount() const {
    size_t n = 0;
    for (const auto& [square, c] : chunks_) n += c.batch.vertexCount();
    return n;
}

size_t SceneBatcher::staticRenderers() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.drawn && e.isStatic ? 1 : 0;
    return n;
}

size_t SceneBatcher::dynamicRenderers() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.drawn && !e.isStatic ? 1 : 0;
    return n;
}

}  // namespace tsim::gl
