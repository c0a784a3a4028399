#pragma once
// Trigger volumes: which colliders touch, and the OnTriggerEnter / Stay / Exit calls that follow.
// The frame loop calls step() at the fixed 0.02 s step of game time; nothing is moved here.
//
// Who can meet whom
// - A collider is moving when a Rigidbody sits on its object or on a parent (Rigidbody.h); all
//   others are static. Moving colliders are tested against the static index and against each
//   other; two static colliders never meet (nothing brings them together), nor do two colliders
//   of one body (the parts of one train).
// - A pair is in contact while both colliders are enabled, both objects are active in the
//   hierarchy, at least one collider is a trigger, and their oriented boxes overlap (touching
//   counts).
//
// Events
// - Enter on the first step of a contact, Stay on every later step while it lasts, Exit on the
//   first step it has ended: the boxes parted, a collider was disabled or an object deactivated.
// - A destroyed collider (its object or the component itself) ends its contacts at once, during
//   the end-of-frame destruction, while the destroyed side can still be named in the Exit.
//   Objects being destroyed are not called; while a scene is being replaced only objects that
//   survive the load are told, so unloading a level does not look like leaving its triggers.
//   Objects destroyed in one frame go one after another: one destroyed later in that frame still
//   hears the Exit of one destroyed before it.
// - Both sides are told, each with the other side's collider: every enabled behaviour on the
//   collider's own object, if that object is active, in component order, each call guarded so a
//   throwing behaviour skips only itself.
// - Order, fixed for a given scene: in one step all Exits, then all Enters, then all Stays. Within
//   each group pairs go in the order their colliders joined the world (by the earlier-joined of
//   the two, then by the other); within a pair, the side that joined first is told first.
// - A callback may destroy, deactivate or disable anything: each delivery re-checks that both
//   sides still exist and are live, and what it skips is settled at the next step.
//
// The static index
// - Static colliders are held in a bounding-volume tree (StaticIndex), rebuilt at the next step
//   after static colliders join or leave the world. Disabled or inactive static colliders stay in
//   the tree and are skipped when found, so switching them costs no rebuild.
// - A static collider's box is read when the tree is built. Code that moves or resizes a static
//   collider (rare) calls staticMoved() afterwards; until the next step rebuilds the tree the
//   collider is found where it was.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/WorldSystem.h"
#include "platform/physics/StaticIndex.h"

namespace tsim {

class Engine;
class Collider;
class Component;
class Rigidbody;
class SceneObject;

class PhysicsWorld : public WorldSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step: find the contacts and send the events.
    void step() override;

    // The engine tells of every component; colliders join and leave the world.
    void componentJoined(Component& c) override;
    void componentLeft(Component& c) override;
    void add(Collider* collider);
    void remove(Collider* collider);
    // Every Rigidbody announces itself when it is made (see Rigidbody.h).
    void addBody(Rigidbody* body);

    // Static colliders were moved or resized by code: re-read them at the next step.
    void staticMoved();

    // Set by the engine around the replacement of one scene by another.
    void setSceneChanging(bool changing) override { sceneChanging_ = changing; }

    // For tests and benchmarks.
    std::size_t contactCount() const { return contacts_.size(); }
    std::size_t staticCount() const { return index_.size(); }
    std::size_t movingCount() const { return moving_.size(); }
    int indexBuilds() const { return indexBuilds_; }

private:
    enum class Event { Enter, Stay, Exit };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // join orders, earlier first
    struct Contact {
        PairKey key;
        Ref<Collider> first;   // joined the world first
        Ref<Collider> second;
    };

    void refreshMoving();
    void rebuildIndex();
    void findContacts(std::vector<Contact>& out);
    static Contact makeContact(Collider* a, Collider* b);
    static bool live(const Collider& c);
    bool mayCall(const SceneObject& object) const;
    bool inWorld(const Ref<Collider>& c) const;
    void tellBoth(const Contact& contact, Event event);
    void tell(Collider& self, Collider& other, Event event);

    Engine& engine_;
    std::vector<Collider*> colliders_;  // every collider in the world, by slot; null = left
    std::size_t emptySlots_ = 0;
    std::vector<Collider*> moving_;     // in join order
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Ref<Collider>> joined_;  // joined since the last step, not yet sorted in
    std::map<PairKey, Contact> contacts_;
    StaticIndex index_;
    bool indexDirty_ = false;
    int indexBuilds_ = 0;
    bool sceneChanging_ = false;
    std::uint64_t nextJoinOrder_ = 1;
    std::uint64_t stepCount_ = 0;
    std::vector<const StaticIndex::Entry*> candidates_;  // reused by each query
    // The moving set is walked afresh only when a tree may have changed: the engine's structure
    // version moved, or colliders or bodies joined or left.
    unsigned long long movingCheckedAt_ = 0;
    bool movingStale_ = true;
    // Reused by each step.
    std::vector<std::pair<Collider*, const Rigidbody*>> found_;
    std::vector<const SceneObject*> pending_;
    std::vector<OrientedBox> boxes_;
    std::vector<Contact> now_, exits_, enters_, stays_;  // emptied at the end of each step
    std::vector<char> isLive_;
};

}  // namespace tsim
