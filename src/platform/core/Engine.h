#pragma once
// The frame loop and the owner of every scene object.
//
// One frame, always in this order:
//   1. apply a scene load requested during the previous frame
//   2. input: the UI event system takes pointer and key events
//   3. advance time (delta limited to 1/3 s, scaled)
//   4. Start of behaviours that have not started
//   5. physics at a fixed 0.02 s step: trigger enter/stay/exit
//   6. Update
//   7. scheduled calls that are due, then routines whose wait is over
//   8. LateUpdate
//   9. end of frame: backends (render, audio, store commit), then destruction
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/core/WorldSystem.h"

namespace tsim {

class Behaviour;
class PhysicsWorld;

enum class FramePhase { Input, EndOfFrame, ApplicationPause, ApplicationQuit };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this thread: the most recently constructed one still alive.
    static Engine& current();
    static bool exists();

    void frame(double dt);

    TimeState& time() { return time_; }
    SceneManager& scenes() { return *scenes_; }
    // Defined with the physics world, which lies above the core.
    PhysicsWorld& physics();
    RandomSource& random() { return *random_; }
    void setRandom(std::unique_ptr<RandomSource> r) { random_ = std::move(r); }

    // New objects join the scene being built, or else the live world (awake at once).
    SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
    // Destruction happens at the end of the frame (or after `delay` seconds of game time).
    // A behaviour that has not started yet never starts once its object is due to go.
    void destroy(SceneObject* object, double delay = 0);
    void destroy(Component* component);
    void dontDestroyOnLoad(SceneObject* object);
    // A deep copy of an object tree through the type registry; references inside the tree
    // point into the copy, references outside it are kept, and Awake runs on the copied
    // values. Without a parent the copy takes the original's world pose; with one it keeps
    // the original's local values under that parent.
    SceneObject* instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject* instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                             SceneObject* parent = nullptr);

    // Builds objects that never join the world (content checks, prefab templates): everything
    // `build` creates is returned asleep and owned by the caller. No Awake, OnEnable or physics.
    std::vector<std::unique_ptr<SceneObject>> buildDetached(const std::function<void()>& build);

    // Moves on whenever an object gains or loses a parent, a child or a component, or objects
    // join the world (a scene load, a copy), so that the physics step and the renderer can
    // keep what they found in the world until it may have changed.
    unsigned long long structureVersion() const { return structureVersion_; }
    // This engine among all made in the process, never reused: with structureVersion(), the key
    // of a look at the world kept outside the engine.
    unsigned long long serial() const { return serial_; }

    // The objects whose pose, activity or drawing changed (a transform set, an object switched,
    // a renderer switched or given other materials) since the last takeChanges(), for a reader
    // that keeps what it worked out for the rest (the renderer). Kept only once someone has
    // taken them. `everything`: more changed than is worth listing, an object was freed (the
    // list could point at it), or nobody asked before: look at all.
    struct Changes {
        std::vector<SceneObject*> objects;
        bool everything = false;
    };
    Changes takeChanges();
    void noticeChange(SceneObject& object);
    // Past this many in one round the list gives way to `everything`.
    static constexpr size_t kMaxNoticed = 1 << 16;

    SceneObject* find(std::string_view name) const;
    // Every live object in load order, active or not.
    std::vector<SceneObject*> objects() const;

    // Functions the frame calls at a fixed point (input delivery, backends, store commit).
    int addHook(FramePhase phase, std::function<void()> fn);
    void removeHook(int id);

    // The platform's pause and quit events, passed to every active behaviour.
    void applicationPause(bool paused);
    void applicationQuit();

    // Runs a behaviour callback so that a scene error or other fault is logged once and
    // skips only the rest of that callback. A template, so that the frame loop's calls of
    // every behaviour's Update are direct calls rather than through a std::function.
    template <class Fn>
    void guarded(Component& where, const char* hook, Fn&& fn) {
        try {
            fn();
        } catch (...) {
            reportError(where, std::string(".") + hook, std::current_exception());
        }
    }
    // Logs a fault caught in `where` during `during` (appended to "<object>/<Type>"): once
    // per message, and a SceneError once per place whatever its details.
    void reportError(const Component& where, const std::string& during, std::exception_ptr error);

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Behaviour;

    struct Hook {
        int id;
        FramePhase phase;
        std::shared_ptr<const std::function<void()>> fn;  // shared: the list may change while it runs
        bool removed = false;
    };
    struct PendingDestroy {
        Ref<SceneObject> object;
        double due;
    };

    void runHooks(FramePhase phase);
    void registerComponent(Component* c);
    void addBehaviour(Behaviour* b);  // joins the live world's lists
    void awaken(const std::vector<SceneObject*>& inLoadOrder);  // objects join the world: Awake, OnEnable
    void wake(Behaviour& b);            // on an active object: Awake once, then OnEnable when enabled
    void sleep(Behaviour& b);           // its object goes inactive: routines end, then OnDisable
    void enabledChanged(Behaviour& b);  // the behaviour's own switch moved
    bool doomed(const SceneObject& o) const;  // it or a parent is due to go this frame

    SceneObject* copyTree(const SceneObject& original, SceneObject* parent);
    void awakenCopy(SceneObject* copy);

    void destroyNow(SceneObject* object);
    void destroyComponentNow(Component* c);
    void detachDestroyed();  // takes destroyed objects out of their live parents' child lists
    void processDestruction();
    void compact();          // frees what was destroyed

    // Any object switched on or off, or moved to another parent: cached activeInHierarchy
    // answers are out of date.
    void hierarchyChanged() {
        ++hierarchyVersion_;
        ++callVersion_;
    }
    // b.isActiveAndEnabled(), remembered until anything is switched, moved or destroyed.
    bool callable(Behaviour& b);
    void structureChanged() { ++structureVersion_; }

    void indexName(SceneObject* o);
    void renameObject(SceneObject* o, std::string name);

    // Scene loading support.
    // `already`: what earlier slices of the same scene staged.
    void beginStaging(const std::string& sceneName, std::vector<std::unique_ptr<SceneObject>> already = {});
    std::vector<std::unique_ptr<SceneObject>> endStaging();
    void replaceScene(const std::string& sceneName, std::vector<std::unique_ptr<SceneObject>> staged);

    TimeState time_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<WorldSystem> physics_;  // the PhysicsWorld
    std::unique_ptr<RandomSource> random_;

    std::vector<std::unique_ptr<SceneObject>> objects_;     // live, in load order
    std::vector<std::unique_ptr<SceneObject>> staging_;     // being built for a scene load
    bool stagingActive_ = false;
    bool deferAwake_ = false;  // Instantiate copies fields before the copy wakes
    std::string stagingScene_;
    std::vector<Behaviour*> behaviours_;                   // live, in load order
    // The behaviours whose class has an Update (LateUpdate) of its own, in load order: the
    // others' hooks are empty, and most behaviours only answer triggers and buttons.
    std::vector<Behaviour*> updaters_;
    std::vector<Behaviour*> lateUpdaters_;
    std::vector<Behaviour*> unstarted_;  // not started yet, in load order: the Start pass's list
    // Live objects by name, each list in load order, so Find does not walk the whole world.
    // Hashed: the game and the driver look names up every frame.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::vector<SceneObject*>, NameHash, std::equal_to<>> byName_;
    unsigned long long nextLoadOrder_ = 0;
    unsigned long long hierarchyVersion_ = 1;
    unsigned long long callVersion_ = 1;  // also moves when a behaviour is switched or an object destroyed
    unsigned long long structureVersion_ = 1;
    unsigned long long serial_;
    Changes changes_;
    bool watchingChanges_ = false;
    unsigned long long changeRound_ = 1;
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<SceneObject*> detachFrom_;                 // parents that lost children this round
    std::vector<std::unique_ptr<Component>> graveyard_;    // destroyed components, freed by compact()
    bool compactPending_ = false;
    std::vector<Hook> hooks_;
    int hookDepth_ = 0;
    int nextHookId_ = 1;
    Engine* previous_ = nullptr;
};

// The short forms the behaviours use.
inline void Destroy(SceneObject* object, double delay = 0) { Engine::current().destroy(object, delay); }
inline void Destroy(Component* component) { Engine::current().destroy(component); }
inline void DontDestroyOnLoad(SceneObject* object) { Engine::current().dontDestroyOnLoad(object); }
inline SceneObject* Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                                SceneObject* parent = nullptr) {
    return Engine::current().instantiate(original, position, rotation, parent);
}
inline SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr) {
    return Engine::current().instantiate(original, parent);
}

}  // namespace tsim
