#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace tsim {

namespace {
thread_local Engine* g_current = nullptr;

void collectTree(SceneObject* root, std::vector<SceneObject*>& out) {
    out.push_back(root);
    for (SceneObject* c : root->children()) collectTree(c, out);
}
}  // namespace

void throwSceneError(const Component& where, const std::string& field, const std::string& problem) {
    throw SceneError(where.gameObject().name() + "/" + where.typeInfo().name() + "." + field + ": " + problem);
}

Engine::Engine()
    : scenes_(std::make_unique<SceneManager>(*this)),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      random_(std::make_unique<SeededRandom>()) {
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Objects go first (their destructors may still read the time or the physics world).
    staging_.clear();
    behaviours_.clear();
    while (!objects_.empty()) objects_.pop_back();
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
    if (stagingActive_) {
        raw->sceneName_ = stagingScene_;
        staging_.push_back(std::move(obj));
    } else {
        raw->sceneName_ = scenes_->activeSceneName();
        raw->live_ = !deferAwake_;
        objects_.push_back(std::move(obj));
    }
    if (parent) raw->setParent(parent, false);
    return raw;
}

void Engine::registerComponent(Component* c) {
    SceneObject& owner = c->gameObject();
    if (!owner.live_) return;  // joins the world with its object
    if (auto* col = dynamic_cast<Collider*>(c)) physics_->add(col);
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    behaviours_.push_back(b);
    if (owner.activeInHierarchy() && b->enabled()) {
        b->awoken_ = true;
        guarded(*b, "Awake", [b] { b->Awake(); });
        if (!owner.destroyed() && b->enabled()) guarded(*b, "OnEnable", [b] { b->OnEnable(); });
    }
}

void Engine::awaken(const std::vector<SceneObject*>& inLoadOrder) {
    for (SceneObject* o : inLoadOrder) {
        o->live_ = true;
        for (auto& c : o->components_) {
            if (auto* col = dynamic_cast<Collider*>(c.get())) physics_->add(col);
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours_.push_back(b);
        }
    }
    for (SceneObject* o : inLoadOrder) {
        if (!o->activeInHierarchy()) continue;
        // Awake may add components; wake only those present now (the rest wake as they are added).
        std::vector<Behaviour*> present;
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) present.push_back(b);
        for (Behaviour* b : present) {
            if (!b->enabled() || b->awoken_) continue;
            b->awoken_ = true;
            guarded(*b, "Awake", [b] { b->Awake(); });
            if (!o->destroyed() && b->enabled() && o->activeInHierarchy())
                guarded(*b, "OnEnable", [b] { b->OnEnable(); });
        }
    }
}

void Engine::destroy(SceneObject* object, double delay) {
    if (!object || object->destroyed()) return;
    pendingDestroy_.push_back({Ref<SceneObject>(object), time_.time + std::max(0.0, delay)});
}

void Engine::destroy(Component* component) {
    if (!component) return;
    if (dynamic_cast<Transform*>(component)) {
        log::error("a Transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    pendingComponentDestroy_.push_back(Ref<Component>(component));
}

void Engine::dontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    SceneObject* root = object;
    while (root->parent()) root = root->parent();
    root->persistent_ = true;
}

SceneObject* Engine::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->live_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Engine::objects() const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o->live_ && !o->destroyed_) out.push_back(o.get());
    return out;
}

// ---- instantiate ----

namespace {
void remapRef(const FieldType& type, void* addr, const std::map<const Object*, Object*>& map) {
    if (type.kind == FieldKind::ObjectRef || type.kind == FieldKind::ComponentRef || type.kind == FieldKind::Call) {
        Object* target = type.getRef(addr);
        auto it = map.find(target);
        if (it != map.end()) type.setRef(addr, it->second);
    } else if (type.kind == FieldKind::Array) {
        const FieldType& el = *type.element;
        if (el.kind != FieldKind::ObjectRef && el.kind != FieldKind::ComponentRef && el.kind != FieldKind::Call) return;
        for (size_t i = 0, n = type.size(addr); i < n; ++i) remapRef(el, type.at(addr, i), map);
    }
}
}  // namespace

SceneObject* Engine::instantiate(const SceneObject& original, SceneObject* parent) {
    std::vector<SceneObject*> sources;
    collectTree(const_cast<SceneObject*>(&original), sources);

    const bool wasDeferred = deferAwake_;
    deferAwake_ = true;
    std::map<const Object*, Object*> map;
    std::vector<SceneObject*> copies;
    for (SceneObject* src : sources) {
        SceneObject* copyParent = src == &original ? parent : static_cast<SceneObject*>(map.at(src->parent()));
        SceneObject* copy = createObject(src->name(), copyParent);
        copy->activeSelf_ = src->activeSelf_;
        map[src] = copy;
        copies.push_back(copy);
        for (const auto& c : src->components_) {
            Component* made = dynamic_cast<Transform*>(c.get()) ? &copy->transform() : nullptr;
            if (!made) {
                if (!c->typeInfo().create) continue;
                made = c->typeInfo().create(*copy);
            }
            for (const FieldInfo* f : c->typeInfo().fields()) f->type->copy(f->address(*made), f->address(*c));
            map[c.get()] = made;
        }
    }
    for (SceneObject* copy : copies)
        for (auto& c : copy->components_)
            for (const FieldInfo* f : c->typeInfo().fields()) remapRef(*f->type, f->address(*c), map);
    deferAwake_ = wasDeferred;
    if (!stagingActive_ && !deferAwake_) awaken(copies);
    return copies.front();
}

SceneObject* Engine::instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                                 SceneObject* parent) {
    const bool wasDeferred = deferAwake_;
    deferAwake_ = true;
    SceneObject* copy = instantiate(original, parent);
    copy->transform().setPosition(position);
    copy->transform().setRotation(rotation);
    deferAwake_ = wasDeferred;
    if (!stagingActive_ && !deferAwake_) {
        std::vector<SceneObject*> tree;
        collectTree(copy, tree);
        awaken(tree);
    }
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
    return std::exchange(staging_, {});
}

// ---- destruction ----

void Engine::destroyNow(SceneObject* root) {
    if (!root || root->destroyed_) return;
    std::vector<SceneObject*> tree;
    collectTree(root, tree);
    for (SceneObject* o : tree) {
        if (!o->live_ || !o->activeInHierarchy()) continue;
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enabled() && b->awoken_) {
                b->StopAllRoutines();
                guarded(*b, "OnDisable", [b] { b->OnDisable(); });
            }
    }
    for (SceneObject* o : tree)
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) {
                b->StopAllRoutines();
                guarded(*b, "OnDestroy", [b] { b->OnDestroy(); });
            }
    if (root->parent_) {
        auto& siblings = root->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), root), siblings.end());
        root->parent_ = nullptr;
    }
    for (SceneObject* o : tree) {
        o->destroyed_ = true;
        for (auto& c : o->components_)
            if (auto* col = dynamic_cast<Collider*>(c.get())) physics_->remove(col);
    }
}

void Engine::destroyComponentNow(Component* c) {
    SceneObject& o = c->gameObject();
    if (o.destroyed_) return;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && b->awoken_) {
        b->StopAllRoutines();
        if (b->enabled() && o.activeInHierarchy()) guarded(*b, "OnDisable", [b] { b->OnDisable(); });
        guarded(*b, "OnDestroy", [b] { b->OnDestroy(); });
    }
    if (auto* col = dynamic_cast<Collider*>(c)) physics_->remove(col);
    std::replace(behaviours_.begin(), behaviours_.end(), static_cast<Behaviour*>(dynamic_cast<Behaviour*>(c)),
                 static_cast<Behaviour*>(nullptr));
    auto& list = o.components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
}

void Engine::processDestruction() {
    // OnDestroy may destroy more; keep going until nothing due is left.
    for (int round = 0; round < 64; ++round) {
        bool any = false;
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
            if (!p.object) continue;
            if (p.due <= time_.time + 1e-9)
                due.push_back(p.object.get());
            else
                keep.push_back(p);
        }
        pendingDestroy_ = std::move(keep);
        for (SceneObject* o : due) {
            destroyNow(o);
            any = true;
        }
        if (!any) break;
    }
    compactBehaviours();
}

void Engine::compactBehaviours() {
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(),
                                     [](Behaviour* b) { return !b || b->gameObject().destroyed(); }),
                      behaviours_.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
                   objects_.end());
}

// ---- scenes ----

void Engine::beginStaging(const std::string& sceneName) {
    staging_.clear();
    stagingActive_ = true;
    stagingScene_ = sceneName;
}

std::vector<std::unique_ptr<SceneObject>> Engine::endStaging() {
    stagingActive_ = false;
    return std::move(staging_);
}

void Engine::replaceScene(const std::string& sceneName, std::vector<std::unique_ptr<SceneObject>> staged) {
    for (const auto& o : objects_) {
        if (o->destroyed_ || o->parent_) continue;
        if (!o->persistent_) destroyNow(o.get());
    }
    processDestruction();
    std::vector<SceneObject*> order;
    for (auto& o : staged) {
        o->sceneName_ = sceneName;
        order.push_back(o.get());
        objects_.push_back(std::move(o));
    }
    awaken(order);
}

// ---- frame ----

int Engine::addHook(FramePhase phase, std::function<void()> fn) {
    hooks_.push_back({nextHookId_, phase, std::move(fn)});
    return nextHookId_++;
}

void Engine::removeHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }), hooks_.end());
}

void Engine::runHooks(FramePhase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase) {
            auto fn = hooks_[i].fn;  // a hook may remove itself
            try {
                fn();
            } catch (const std::exception& e) {
                log::errorOnce(std::string("frame hook: ") + e.what());
            }
        }
}

void Engine::guarded(Component& where, const char* hook, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::errorOnce(where.gameObject().name() + "/" + where.typeInfo().name() + "." + hook + ": " + e.what());
    }
}

void Engine::frame(double dt) {
    if (dt < 0) dt = 0;
    ++time_.frameCount;

    // 1. scene load requested last frame
    scenes_->applyPending();

    // 2. input
    runHooks(FramePhase::Input);

    // 3. time
    time_.unscaledDeltaTime = static_cast<float>(dt);
    time_.unscaledTime += dt;
    time_.deltaTime = std::min(static_cast<float>(dt), Time::kMaxDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    // 4. Start
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || b->started_ || !b->awoken_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        guarded(*b, "Start", [b] { b->Start(); });
    }

    // 5. physics at the fixed step
    time_.fixedAccumulator += time_.deltaTime;
    while (time_.fixedAccumulator >= Time::kFixedDeltaTime - 1e-9) {
        time_.fixedAccumulator -= Time::kFixedDeltaTime;
        physics_->step();
    }

    // 6. Update (behaviours added meanwhile start next frame)
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled() && !b->gameObject().destroyed()) guarded(*b, "Update", [b] { b->Update(); });
    }

    // 7. scheduled calls, then routines
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && !b->gameObject().destroyed()) b->runDueInvokes();
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && !b->gameObject().destroyed()) b->runDueRoutines();

    // 8. LateUpdate
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled() && !b->gameObject().destroyed())
            guarded(*b, "LateUpdate", [b] { b->LateUpdate(); });
    }

    // 9. backends and store commit, then destruction
    runHooks(FramePhase::EndOfFrame);
    processDestruction();
}

void Engine::applicationPause(bool paused) {
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->isActiveAndEnabled() && b->awoken_)
            guarded(*b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    runHooks(FramePhase::ApplicationPause);
}

void Engine::applicationQuit() {
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->isActiveAndEnabled() && b->awoken_)
            guarded(*b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    runHooks(FramePhase::ApplicationQuit);
}

}  // namespace tsim
