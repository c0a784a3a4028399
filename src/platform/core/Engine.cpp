#include "platform/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/Transform.h"

namespace tsim {

namespace {
// One slot per thread, so engines on different threads do not see each other.
thread_local Engine* g_current = nullptr;

// Pre-order (load order), leaving out subtrees already destroyed.
void collectTree(SceneObject* root, std::vector<SceneObject*>& out) {
    // The root goes in untested and only children are filtered. A parent comes before its
    // children, which copyTree relies on.
    out.push_back(root);
    for (SceneObject* c : root->children())
        if (!c->destroyed()) collectTree(c, out);
}

// A snapshot: callbacks may add components while we go through them.
std::vector<Behaviour*> behavioursOf(const SceneObject& o) {
    std::vector<Behaviour*> out;
    for (const auto& c : o.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    return out;
}
}  // namespace

namespace {
std::string sceneErrorSite(const Component& where, const std::string& field) {
    return where.gameObject().name() + "/" + where.typeInfo().name() + "." + field;
}
}  // namespace

void throwSceneError(const Component& where, const std::string& field, const std::string& problem) {
    throw SceneError(sceneErrorSite(where, field), problem);
}

void reportSceneError(const Component& where, const std::string& field, const std::string& problem) {
    // Once per message: a second name that resolves to nothing is a fault of its own.
    log::errorOnce(sceneErrorSite(where, field) + ": " + problem);
}

Engine::Engine()
    : scenes_(std::make_unique<SceneManager>(*this)),
      physics_(WorldSystem::physicsFactory()(*this)),
      random_(std::make_unique<SeededRandom>()) {
    static std::atomic<unsigned long long> engines{0};
    serial_ = ++engines;
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Objects go first (their destructors may still read the time or the physics world).
    scenes_->discardStaged();
    staging_.clear();
    // These lists do not own what they point at, so they are emptied before the objects go.
    behaviours_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    unstarted_.clear();
    graveyard_.clear();
    while (!objects_.empty()) objects_.pop_back();
    byName_.clear();
    g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine exists on this thread");
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

// ---- objects ----

SceneObject* Engine::createObject(std::string name, SceneObject* parent) {
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject* raw = obj.get();
    // A staged object stays out of objects_ and the name index, so find() cannot return it until
    // replaceScene brings it in.
    if (stagingActive_) {
        raw->sceneName_ = stagingScene_;
        raw->staged_ = true;
        staging_.push_back(std::move(obj));
    } else {
        raw->sceneName_ = scenes_->activeSceneName();
        // During copyTree the object is listed and indexed but not live, which holds back Awake
        // until awaken().
        raw->live_ = !deferAwake_;
        objects_.push_back(std::move(obj));
        indexName(raw);
    }
    if (parent) raw->setParent(parent, false);
    return raw;
}

void Engine::indexName(SceneObject* o) {
    // Numbers only rise, so appending keeps a name's list sorted by load order, as the binary
    // search in renameObject needs.
    o->loadOrder_ = ++nextLoadOrder_;
    o->indexed_ = true;
    byName_[o->name_].push_back(o);  // the newest object is last in load order
}

void Engine::renameObject(SceneObject* o, std::string name) {
    if (auto it = byName_.find(o->name_); it != byName_.end()) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), o), list.end());
        if (list.empty()) byName_.erase(it);
    }
    o->name_ = std::move(name);
    auto& list = byName_[o->name_];
    // The object keeps its load order under the new name. With orders 2 and 9 already in the list,
    // an object of order 5 goes between them, so find() still prefers the earliest loaded.
    auto at = std::upper_bound(list.begin(), list.end(), o->loadOrder_,
                               [](unsigned long long order, const SceneObject* x) { return order < x->loadOrder_; });
    list.insert(at, o);
}

void Engine::registerComponent(Component* c) {
    SceneObject& owner = c->gameObject();
    if (!owner.live_) return;  // joins the world with its object
    // Physics hears of the component before its Awake can run.
    physics_->componentJoined(*c);
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    addBehaviour(b);
    if (owner.activeInHierarchy()) wake(*b);
}

void Engine::addBehaviour(Behaviour* b) {
    behaviours_.push_back(b);
    if (!b->started_) unstarted_.push_back(b);
    const TypeInfo& info = b->typeInfo();
    // A class that does not declare its own type reports its base's TypeInfo, whose mayUpdate says
    // nothing about overrides further down. Such a behaviour goes into both lists in any case, at
    // the cost of some empty calls.
    const bool described = info.cppType && *info.cppType == typeid(*b);
    if (!described || info.mayUpdate) updaters_.push_back(b);
    if (!described || info.mayLateUpdate) lateUpdaters_.push_back(b);
}

// Two passes. The first makes the whole batch live and lists its behaviours, the second wakes
// them, so an Awake can already find() objects that come later in the batch.
void Engine::awaken(const std::vector<SceneObject*>& inLoadOrder) {
    if (!inLoadOrder.empty()) structureChanged();
    for (SceneObject* o : inLoadOrder) {
        o->live_ = true;
        o->staged_ = false;
        for (auto& c : o->components_) {
            physics_->componentJoined(*c);
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) addBehaviour(b);
        }
    }
    for (SceneObject* o : inLoadOrder)
        for (Behaviour* b : behavioursOf(*o)) {
            // An earlier Awake may have switched this object off; it wakes when switched on.
            if (!o->activeInHierarchy()) break;
            wake(*b);
        }
}

void Engine::wake(Behaviour& b) {
    if (!b.awoken_) {
        // Set before the call, so an Awake that switches its own object or behaviour and lands
        // here again is not run twice.
        b.awoken_ = true;
        guarded(b, "Awake", [&b] { b.Awake(); });
    }
    // Tested afresh after Awake, which may have switched the behaviour or object off, or already
    // caused OnEnable to be sent. enableSent_ pairs each OnEnable with one OnDisable.
    if (b.enabled() && !b.enableSent_ && b.gameObject().activeInHierarchy()) {
        b.enableSent_ = true;
        guarded(b, "OnEnable", [&b] { b.OnEnable(); });
    }
}

void Engine::sleep(Behaviour& b) {
    // Not tied to enableSent_: a behaviour switched off on its own has had its OnDisable but may
    // still have routines, and they must end with its object.
    b.StopAllRoutines();
    if (b.enableSent_) {
        b.enableSent_ = false;
        guarded(b, "OnDisable", [&b] { b.OnDisable(); });
    }
}

void Engine::enabledChanged(Behaviour& b) {
    // Moves before the early return, so callable() drops its remembered answer even when no
    // callback is due.
    ++callVersion_;
    const SceneObject& o = b.gameObject();
    if (!o.live_ || !o.activeInHierarchy()) return;
    if (b.enabled()) {
        wake(b);
    } else if (b.enableSent_) {
        // Switching only the behaviour off keeps its routines, as the game expects.
        b.enableSent_ = false;
        guarded(b, "OnDisable", [&b] { b.OnDisable(); });
    }
}

// Looks up the parent chain, because a request marks only the object it names while its children
// go with it.
bool Engine::doomed(const SceneObject& o) const {
    for (const SceneObject* p = &o; p; p = p->parent_)
        if (p->destroyRequested_) return true;
    return false;
}

void Engine::destroy(SceneObject* object, double delay) {
    if (!object || object->destroyed()) return;
    const double wait = delay > 0 ? delay : 0;  // also turns NaN into "now"
    // Only an immediate request sets the flag. With a delay of 2 at time 10 the entry falls due at
    // 12, and until then the object's behaviours may still Start.
    if (wait == 0) object->destroyRequested_ = true;
    pendingDestroy_.push_back({Ref<SceneObject>(object), time_.time + wait});
}

void Engine::destroy(Component* component) {
    if (!component || component->removed_) return;
    if (dynamic_cast<Transform*>(component)) {
        log::error("a Transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    // Asking twice queues twice; destroyComponentNow ignores the second because removed_ is set by
    // then.
    pendingComponentDestroy_.push_back(Ref<Component>(component));
}

void Engine::dontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // The mark goes on the root because replaceScene tests roots only, and a kept root keeps its
    // whole tree.
    SceneObject* root = object;
    while (root->parent()) root = root->parent();
    root->persistent_ = true;
}

// Gives the earliest loaded object of that name that is live and active in the hierarchy, passing
// over inactive ones; null when none qualifies.
SceneObject* Engine::find(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    for (SceneObject* o : it->second)
        if (o->live_ && o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<SceneObject*> Engine::objects() const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o->live_ && !o->destroyed_) out.push_back(o.get());
    return out;
}

// ---- instantiate ----


SceneObject* Engine::copyTree(const SceneObject& original, SceneObject* parent) {
    std::vector<SceneObject*> sources;
    collectTree(const_cast<SceneObject*>(&original), sources);

    // The copies stay asleep until every field is copied and remapped.
    const bool wasDeferred = deferAwake_;
    deferAwake_ = true;
    std::unordered_map<const Object*, Object*> map;
    std::vector<SceneObject*> copies;
    for (SceneObject* src : sources) {
        // The parent's copy is already in the map, since sources lists parents first. Only the
        // root takes the caller's parent.
        SceneObject* copyParent = src == &original ? parent : static_cast<SceneObject*>(map.at(src->parent()));
        SceneObject* copy = createObject(src->name(), copyParent);
        copy->activeSelf_ = src->activeSelf_;
        // activeSelf_ was written directly, without the notices a switch would give, so cached
        // activity answers are dropped by hand.
        hierarchyChanged();
        map[src] = copy;
        copies.push_back(copy);
        for (const auto& c : src->components_) {
            const TypeInfo& info = c->typeInfo();
            // The new object already has a Transform, so the original's values are copied into
            // that one instead of creating a second.
            Component* made = dynamic_cast<Transform*>(c.get()) ? &copy->transform() : nullptr;
            if (!made) {
                // A type without a creator cannot be copied. It also gets no map entry to remap
                // references to.
                if (!info.create) continue;
                made = info.create(*copy);
                if (typeid(*made) != typeid(*c))
                    log::error("\"" + src->name() + "\": a component is copied as a plain " + info.name() +
                               " because its class does not declare its own type (TSIM_TYPE)");
            }
            for (const FieldInfo* f : info.fields()) f->type->copy(f->address(*made), f->address(*c));
            map[c.get()] = made;
        }
    }
    // Remapping waits until the map is complete, because a field may refer to an object or
    // component copied later than its holder.
    for (SceneObject* copy : copies)
        for (auto& c : copy->components_)
            for (const FieldInfo* f : c->typeInfo().fields()) remapRefs(*f->type, f->address(*c), map);
    deferAwake_ = wasDeferred;
    return copies.front();
}

void Engine::awakenCopy(SceneObject* copy) {
    if (stagingActive_ || deferAwake_) return;  // a staged copy wakes with its scene
    std::vector<SceneObject*> tree;
    collectTree(copy, tree);
    awaken(tree);
}

// The pose is set while the copy is still asleep, so its Awake already sees the final position and
// rotation.
SceneObject* Engine::instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject* copy = copyTree(original, parent);
    if (!copy->parent()) {
        copy->transform().setPosition(original.transform().position());
        copy->transform().setRotation(original.transform().rotation());
    }
    awakenCopy(copy);
    return copy;
}

SceneObject* Engine::instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                                 SceneObject* parent) {
    SceneObject* copy = copyTree(original, parent);
    // These set the world pose even under a parent, unlike the overload above, which then leaves
    // the copied local values alone.
    copy->transform().setPosition(position);
    copy->transform().setRotation(rotation);
    awakenCopy(copy);
    return copy;
}

std::vector<std::unique_ptr<SceneObject>> Engine::buildDetached(const std::function<void()>& build) {
    // A scene may be staging around us (a prefab built inside a scene factory): put it back after.
    struct Restore {
        Engine& e;
        std::vector<std::unique_ptr<SceneObject>> staging;
        bool active;
        std::string scene;
        ~Restore() {
            e.staging_ = std::move(staging);
            e.stagingActive_ = active;
            e.stagingScene_ = std::move(scene);
        }
    } restore{*this, std::exchange(staging_, {}), std::exchange(stagingActive_, true), std::exchange(stagingScene_, {})};
    build();
    // The result is taken out before restore's destructor puts the outer staging list back. That
    // destructor also runs if build throws.
    return std::exchange(staging_, {});
}

// ---- destruction ----

void Engine::destroyNow(SceneObject* root) {
    if (!root || root->destroyed_) return;
    std::vector<SceneObject*> tree;
    collectTree(root, tree);
    // Callbacks run on snapshots of the tree and of each object's behaviours, since OnDisable may
    // change both.
    for (SceneObject* o : tree)
        for (Behaviour* b : behavioursOf(*o)) sleep(*b);
    // OnDisable may have moved objects into or out of the tree.
    tree.clear();
    collectTree(root, tree);
    for (SceneObject* o : tree) {
        // Reaches objects that OnDisable moved into the tree. Those already put to sleep get no
        // second OnDisable, because enableSent_ is false.
        for (Behaviour* b : behavioursOf(*o)) sleep(*b);
        o->destroyed_ = true;
        ++callVersion_;
    }
    // OnDestroy waits until the whole tree is marked, so a callback finds its parents and children
    // destroyed alike. Behaviours that never had Awake get no OnDestroy.
    for (SceneObject* o : tree)
        for (Behaviour* b : behavioursOf(*o))
            if (b->awoken_) {
                guarded(*b, "OnDestroy", [b] { b->OnDestroy(); });
                // OnDestroy may have started a routine again.
                b->StopAllRoutines();
            }
    for (SceneObject* o : tree)
        for (auto& c : o->components_) physics_->componentLeft(*c);
    // Only the root needs unlinking, as the rest of the tree goes with it. The parent's child list
    // is changed later, in detachDestroyed.
    if (root->parent_ && !root->parent_->destroyed_) detachFrom_.push_back(root->parent_);
    structureChanged();
    compactPending_ = true;
}

void Engine::destroyComponentNow(Component* c) {
    SceneObject& o = c->gameObject();
    if (o.destroyed_ || c->removed_) return;
    // Marked before the callbacks, so an OnDisable or OnDestroy that leads back here for the same
    // component returns at the test above.
    c->removed_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        sleep(*b);
        if (b->awoken_) guarded(*b, "OnDestroy", [b] { b->OnDestroy(); });
        b->StopAllRoutines();
        b->CancelInvoke();
    }
    physics_->componentLeft(*c);
    // Off the object now; freed once the frame's destruction is over.
    auto& list = o.components_;
    // Searched only after the callbacks, which may have added or removed components and so moved
    // the entries.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // behaviours_, updaters_ and the other lists still hold the raw pointer until compact(),
        // so the memory must outlive this call.
        graveyard_.push_back(std::move(*it));
        list.erase(it);
    }
    structureChanged();
    compactPending_ = true;
}

void Engine::detachDestroyed() {
    // Once per parent, however many of its children went: destroying a long row stays linear.
    std::sort(detachFrom_.begin(), detachFrom_.end());
    detachFrom_.erase(std::unique(detachFrom_.begin(), detachFrom_.end()), detachFrom_.end());
    for (SceneObject* p : detachFrom_) {
        if (p->destroyed_) continue;  // goes with its own children
        auto& kids = p->children_;
        kids.erase(std::remove_if(kids.begin(), kids.end(),
                                  [](SceneObject* c) {
                                      if (!c->destroyed_) return false;
                                      c->parent_ = nullptr;
                                      return true;
                                  }),
                   kids.end());
    }
    if (!detachFrom_.empty()) {
        // Parent links were cut directly, so both versions move here, once for the whole batch.
        hierarchyChanged();
        structureChanged();
    }
    detachFrom_.clear();
}

void Engine::processDestruction() {
    // OnDestroy may destroy more; keep going until nothing due is left.
    for (int round = 0; round < 64; ++round) {
        if (pendingComponentDestroy_.empty() && pendingDestroy_.empty()) break;
        bool any = false;
        // Taken out first, so that requests made by the callbacks land in the member list and wait
        // for the next round.
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& ref : comps)
            if (ref) {
                destroyComponentNow(ref.get());
                any = true;
            }
        std::vector<PendingDestroy> keep;
        std::vector<SceneObject*> due;
        for (auto& p : pendingDestroy_) {
            // The reference is empty once the object has been freed by other means, and such an
            // entry is dropped.
            if (!p.object || p.object->destroyed_) continue;
            // The small tolerance keeps rounding in the summed game time from putting a due object
            // off by a frame.
            if (p.due <= time_.time + 1e-9)
                due.push_back(p.object.get());
            else
                keep.push_back(std::move(p));
        }
        pendingDestroy_ = std::move(keep);
        // An object queued twice may be here twice; destroyNow returns at once the second time.
        for (SceneObject* o : due) {
            destroyNow(o);
            any = true;
        }
        detachDestroyed();
        // Delayed requests keep the queue from being empty, so a round that did nothing ends the
        // loop.
        if (!any) break;
    }
    compact();
}

Engine::Changes Engine::takeChanges() {
    Changes out = std::move(changes_);
    changes_ = Changes{};
    if (!watchingChanges_) out.everything = true;
    watchingChanges_ = true;
    // A new round number makes the noticedIn_ marks on objects stale at once, without visiting
    // them.
    ++changeRound_;
    return out;
}

void Engine::noticeChange(SceneObject& o) {
    // Objects not in the world yet (a scene being built, detached templates) join it with a
    // structure change, which readers look at in full anyway.
    if (!watchingChanges_ || changes_.everything || !o.live_ || o.noticedIn_ == changeRound_) return;
    // Marks the object as listed, so moving it many times in one round adds one entry.
    o.noticedIn_ = changeRound_;
    if (changes_.objects.size() >= kMaxNoticed) {
        changes_.objects.clear();
        changes_.everything = true;
        return;
    }
    changes_.objects.push_back(&o);
}

void Engine::compact() {
    if (!compactPending_) return;
    compactPending_ = false;
    const auto gone = [](Behaviour* b) { return b->removed_ || b->gameObject().destroyed(); };
    // Removes behaviours taken off on their own as well as those whose object went, keeping the
    // rest in load order.
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), gone), behaviours_.end());
    updaters_.erase(std::remove_if(updaters_.begin(), updaters_.end(), gone), updaters_.end());
    lateUpdaters_.erase(std::remove_if(lateUpdaters_.begin(), lateUpdaters_.end(), gone), lateUpdaters_.end());
    unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(), gone), unstarted_.end());

    // Take the dead out of the lists first, so their destructors see a consistent world.
    std::vector<std::unique_ptr<SceneObject>> dead;
    std::vector<std::string> names;
    size_t kept = 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i]->destroyed_) {
            names.push_back(objects_[i]->name_);
            dead.push_back(std::move(objects_[i]));
        } else {
            // Survivors slide down over the gaps, which keeps load order and takes one pass.
            if (kept != i) objects_[kept] = std::move(objects_[i]);
            ++kept;
        }
    }
    objects_.resize(kept);
    if (!dead.empty()) {
        changes_.objects.clear();
        // The list may point at objects about to be freed, so the reader is told to look at
        // everything instead.
        changes_.everything = true;
    }
    // Each name's list is purged once: fifty dead objects called Coin cost one walk of that list,
    // not fifty.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& n : names) {
        auto it = byName_.find(n);
        if (it == byName_.end()) continue;
        auto& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(), [](SceneObject* o) { return o->destroyed_; }), list.end());
        if (list.empty()) byName_.erase(it);
    }
    // Memory goes last, when the behaviour lists and the name index no longer point at it.
    graveyard_.clear();
    dead.clear();
}

// ---- scenes ----

void Engine::beginStaging(const std::string& sceneName, std::vector<std::unique_ptr<SceneObject>> already) {
    staging_ = std::move(already);
    stagingActive_ = true;
    stagingScene_ = sceneName;
}

std::vector<std::unique_ptr<SceneObject>> Engine::endStaging() {
    stagingActive_ = false;
    return std::move(staging_);
}

void Engine::replaceScene(const std::string& sceneName, std::vector<std::unique_ptr<SceneObject>> staged) {
    // Unloading a level must not look like the train leaving its triggers.
    physics_->setSceneChanging(true);
    // Objects made while the old scene is torn down (in OnDisable/OnDestroy) belong to it too;
    // a few passes catch them without letting a callback that always makes more loop forever.
    size_t from = 0;
    for (int pass = 0; pass < 8 && from < objects_.size(); ++pass) {
        // Objects made by callbacks are appended, so each pass takes just the new stretch. With
        // 100 objects whose teardown makes 3 more, the passes cover 0 to 99, then 100 to 102.
        // Indexes are used because an append may move the vector's storage.
        const size_t to = objects_.size();
        for (size_t i = from; i < to; ++i) {
            SceneObject* o = objects_[i].get();
            if (!o->destroyed_ && !o->parent_ && !o->persistent_) destroyNow(o);
        }
        from = to;
    }
    detachDestroyed();
    compact();
    // Ended before awaken(), so the new scene's components do not join while the change is still
    // flagged.
    physics_->setSceneChanging(false);
    std::vector<SceneObject*> order;
    for (auto& o : staged) {
        o->sceneName_ = sceneName;
        order.push_back(o.get());
        objects_.push_back(std::move(o));
        // The staged objects get their load order here, after those that survived the change, and
        // are indexed before the first Awake can look them up.
        indexName(order.back());
    }
    awaken(order);
}

// ---- frame ----

bool Engine::callable(Behaviour& b) {
    // The answer holds while callVersion_ stands still, which spares most calls the test of the
    // whole parent chain. Code that changes activity must therefore move that version.
    if (b.callableAt_ != callVersion_) {
        b.callable_ = b.isActiveAndEnabled();
        b.callableAt_ = callVersion_;
    }
    return b.callable_;
}

int Engine::addHook(FramePhase phase, std::function<void()> fn) {
    hooks_.push_back({nextHookId_, phase, std::make_shared<const std::function<void()>>(std::move(fn))});
    return nextHookId_++;
}

void Engine::removeHook(int id) {
    for (Hook& h : hooks_)
        if (h.id == id) h.removed = true;
    // While hooks run, removal only marks: erasing would shift the ones still to come.
    if (hookDepth_ == 0)
        hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return h.removed; }), hooks_.end());
}

void Engine::runHooks(FramePhase phase) {
    ++hookDepth_;
    // The size is read again each turn, so a hook added for this same phase by a running hook
    // still runs in this pass.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || hooks_[i].removed) continue;
        const auto fn = hooks_[i].fn;  // the hook may add or remove hooks
        try {
            (*fn)();
        } catch (const std::exception& e) {
            log::errorOnce(std::string("frame hook: ") + e.what());
        } catch (...) {
            log::errorOnce("frame hook: unknown error");
        }
    }
    // Only the outermost run erases, since a hook may itself lead to another runHooks whose caller
    // is still counting through the list.
    if (--hookDepth_ == 0)
        hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return h.removed; }), hooks_.end());
}

void Engine::reportError(const Component& where, const std::string& during, std::exception_ptr error) {
    // during brings its own leading dot, so an Update fault in a Mover on Cart gives
    // "Cart/Mover.Update".
    const std::string site = where.gameObject().name() + "/" + where.typeInfo().name() + during;
    try {
        std::rethrow_exception(error);
    } catch (const SceneError& e) {
        // The same fault every frame, perhaps at a growing index: once per place is enough.
        const std::string message = site + ": " + e.what();
        // Without a site the message itself has to tell one fault from another, so differing texts
        // are logged separately.
        if (e.site().empty())
            log::errorOnce(message);
        else
            log::errorOnce(site + " @ " + e.site(), message);
    } catch (const std::exception& e) {
        log::errorOnce(site + ": " + e.what());
    } catch (...) {
        log::errorOnce(site + ": unknown error (not a std::exception)");
    }
}

void Engine::frame(double dt) {
    if (!std::isfinite(dt) || dt < 0) dt = 0;  // a broken clock reading: no time passes
    ++time_.frameCount;

    // 1. scene load requested last frame
    scenes_->applyPending();

    // 2. input
    runHooks(FramePhase::Input);

    // 3. time
    time_.unscaledDeltaTime = static_cast<float>(dt);
    time_.unscaledTime += dt;
    // The limit comes before the scale. A dt of 0.5 moves unscaled time by 0.5, but deltaTime is
    // 1/3 at scale 1 and 1/6 at scale 0.5.
    time_.deltaTime = std::min(static_cast<float>(dt), Time::kMaxDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    // 4. Start (not for objects already due to go, such as a singleton's later copy). The list
    // holds, in load order, every behaviour not started yet, and those a Start adds.
    bool anyStarted = false;
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Behaviour* b = unstarted_[i];
        // A behaviour that fails one of these tests stays listed and is tried again next frame.
        if (b->started_ || !b->awoken_ || !callable(*b) || doomed(b->gameObject())) continue;
        // Set before the call, so a Start that throws is not repeated and the behaviour still gets
        // its Update.
        b->started_ = true;
        anyStarted = true;
        guarded(*b, "Start", [b] { b->Start(); });
    }
    if (anyStarted)
        unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(), [](Behaviour* b) { return b->started_; }),
                         unstarted_.end());

    // 5. physics at the fixed step
    time_.fixedAccumulator += time_.deltaTime;
    // What is left carries over: from an empty accumulator, a deltaTime of 0.05 gives two steps
    // and leaves about 0.01. The tolerance keeps rounding from losing a step that is just due.
    while (time_.fixedAccumulator >= Time::kFixedDeltaTime - 1e-9) {
        time_.fixedAccumulator -= Time::kFixedDeltaTime;
        ++time_.fixedStepCount;
        physics_->step();
    }

    // 6. Update (behaviours added meanwhile start next frame)
    const size_t count = updaters_.size();
    for (size_t i = 0; i < count && i < updaters_.size(); ++i) {
        Behaviour* b = updaters_[i];
        if (b->started_ && callable(*b)) guarded(*b, "Update", [b] { b->Update(); });
    }

    // 7. scheduled calls, then routines
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b->hasTimedWork() && !b->gameObject().destroyed()) b->runDueInvokes();
    // A separate loop, so a routine resumes after the due calls of the whole world. The enabled
    // switch is not tested here, which lets routines outlive switching only their behaviour off.
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b->hasTimedWork() && !b->gameObject().destroyed()) b->runDueRoutines();

    // 8. LateUpdate
    for (size_t i = 0; i < lateUpdaters_.size(); ++i) {
        Behaviour* b = lateUpdaters_[i];
        if (b->started_ && callable(*b)) guarded(*b, "LateUpdate", [b] { b->LateUpdate(); });
    }

    // 9. backends and store commit, then destruction
    runHooks(FramePhase::EndOfFrame);
    processDestruction();
}

// Walks by index, since a callback may add behaviours. The hooks run afterwards and see what the
// callbacks changed.
void Engine::applicationPause(bool paused) {
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b->isActiveAndEnabled() && b->awoken_)
            guarded(*b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    runHooks(FramePhase::ApplicationPause);
}

// Same order as the pause: behaviours first, then the hooks. Nothing is destroyed here; requests
// made by the callbacks just stay queued.
void Engine::applicationQuit() {
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b->isActiveAndEnabled() && b->awoken_)
            guarded(*b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    runHooks(FramePhase::ApplicationQuit);
}

}  // namespace tsim
