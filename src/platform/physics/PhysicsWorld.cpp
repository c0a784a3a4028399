#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace tsim {

namespace {
// Every engine gets its physics world from here; set before main runs.
[[maybe_unused]] const bool kMadeByEveryEngine = (WorldSystem::physicsFactory() = [](Engine& e) -> std::unique_ptr<WorldSystem> {
    return std::make_unique<PhysicsWorld>(e);
}, true);
}  // namespace

PhysicsWorld& Engine::physics() { return static_cast<PhysicsWorld&>(*physics_); }

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {}

void PhysicsWorld::componentJoined(Component& c) {
    if (auto* col = dynamic_cast<Collider*>(&c)) add(col);
}

void PhysicsWorld::componentLeft(Component& c) {
    if (auto* col = dynamic_cast<Collider*>(&c)) remove(col);
}

// The engine frees its objects without removing them one by one; nothing here is read then.
PhysicsWorld::~PhysicsWorld() = default;

// ---- membership ----

void PhysicsWorld::add(Collider* c) {
    if (!c || c->world_ == this) return;
    c->world_ = this;
    c->joinOrder_ = nextJoinOrder_++;
    c->slot_ = colliders_.size();
    c->body_ = nullptr;
    c->indexed_ = false;
    colliders_.push_back(c);
    joined_.emplace_back(c);
    movingStale_ = true;
}

void PhysicsWorld::remove(Collider* c) {
    if (!c || c->world_ != this) return;

    // Bookkeeping first: the Exit calls below may reach back into the world.
    std::vector<Contact> ended;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->second.first.get() == c || it->second.second.get() == c) {
            ended.push_back(it->second);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    colliders_[c->slot_] = nullptr;
    ++emptySlots_;
    if (c->indexed_) indexDirty_ = true;  // the tree holds it; never read the tree before the rebuild
    if (c->body_) moving_.erase(std::remove(moving_.begin(), moving_.end(), c), moving_.end());
    c->world_ = nullptr;
    c->body_ = nullptr;
    c->indexed_ = false;
    movingStale_ = true;

    for (const Contact& contact : ended) tellBoth(contact, Event::Exit);
}

void PhysicsWorld::addBody(Rigidbody* body) {
    if (body) bodies_.emplace_back(body);
    movingStale_ = true;
}

void PhysicsWorld::staticMoved() { indexDirty_ = true; }

// ---- the step ----

void PhysicsWorld::step() {
    ++stepCount_;
    refreshMoving();
    for (const Ref<Collider>& c : joined_)
        if (c && c->world_ == this && !c->body_) indexDirty_ = true;
    joined_.clear();
    if (indexDirty_) rebuildIndex();

    findContacts(now_);
    const std::vector<Contact>& now = now_;

    // Compare with the contacts of the last step; both lists are in key order.
    std::vector<Contact>& exits = exits_;
    std::vector<Contact>& enters = enters_;
    std::vector<Contact>& stays = stays_;
    exits.clear();
    enters.clear();
    stays.clear();
    auto was = contacts_.begin();
    auto is = now.begin();
    while (was != contacts_.end() || is != now.end()) {
        if (is == now.end() || (was != contacts_.end() && was->first < is->key)) {
            exits.push_back(was->second);
            ++was;
        } else if (was == contacts_.end() || is->key < was->first) {
            enters.push_back(*is);
            ++is;
        } else {
            stays.push_back(was->second);
            ++was;
            ++is;
        }
    }

    // Each change is reported once: a contact leaves the set right before its Exit and joins it
    // right before its Enter, so an Exit sent meanwhile by remove() is never sent twice.
    for (const Contact& c : exits)
        if (contacts_.erase(c.key) == 1) tellBoth(c, Event::Exit);
    for (const Contact& c : enters) {
        if (!inWorld(c.first) || !inWorld(c.second) || !live(*c.first) || !live(*c.second)) continue;
        if (!contacts_.emplace(c.key, c).second) continue;
        tellBoth(c, Event::Enter);
    }
    for (const Contact& c : stays) {
        if (!contacts_.count(c.key) || !inWorld(c.first) || !inWorld(c.second)) continue;
        if (!live(*c.first) || !live(*c.second)) continue;  // ended meanwhile: Exit at the next step
        tellBoth(c, Event::Stay);
    }
    // Keep the lists' room for the next step, not their handles.
    now_.clear();
    exits.clear();
    enters.clear();
    stays.clear();
}

// Moving colliders are those found below a body. Trains are small trees, so walking them at
// every step is cheap, and it notices a Rigidbody added or removed, or a collider reparented.
void PhysicsWorld::refreshMoving() {
    // Nothing the walk reads has changed (trees, components, who is in the world): it would
    // find the same colliders under the same bodies.
    if (!movingStale_ && movingCheckedAt_ == engine_.structureVersion()) return;
    movingStale_ = false;
    movingCheckedAt_ = engine_.structureVersion();

    bodies_.erase(std::remove_if(bodies_.begin(), bodies_.end(), [](const Ref<Rigidbody>& b) { return !b; }),
                  bodies_.end());

    auto& found = found_;
    auto& pending = pending_;
    found.clear();
    for (const Ref<Rigidbody>& ref : bodies_) {
        const Rigidbody* body = ref.get();
        const SceneObject& root = body->gameObject();
        if (root.GetComponent<Rigidbody>() != body) continue;  // a second Rigidbody on one object adds nothing
        pending.assign(1, &root);
        while (!pending.empty()) {
            const SceneObject* o = pending.back();
            pending.pop_back();
            for (const auto& comp : o->components())
                if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->world_ == this) found.emplace_back(c, body);
            for (const SceneObject* child : o->children())
                if (!child->GetComponent<Rigidbody>()) pending.push_back(child);  // it is a body of its own
        }
    }

    for (auto& [c, body] : found) {
        if (!c->body_ && c->indexed_) indexDirty_ = true;  // static until now: take it out of the tree
        c->body_ = body;
        c->seenStep_ = stepCount_;
    }
    for (Collider* c : moving_)
        if (c->seenStep_ != stepCount_) {
            c->body_ = nullptr;
            indexDirty_ = true;  // static from now on: put it in the tree
        }

    moving_.clear();
    for (auto& entry : found) moving_.push_back(entry.first);
    std::sort(moving_.begin(), moving_.end(), [](const Collider* a, const Collider* b) { return a->joinOrder_ < b->joinOrder_; });
}

void PhysicsWorld::rebuildIndex() {
    if (emptySlots_ > 0) {
        colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), nullptr), colliders_.end());
        for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->slot_ = i;
        emptySlots_ = 0;
    }
    std::vector<StaticIndex::Entry> entries;
    entries.reserve(colliders_.size());
    for (Collider* c : colliders_) {
        c->indexed_ = !c->body_;
        if (!c->indexed_) continue;
        const OrientedBox box = c->worldBox();
        entries.push_back({box.bounds(), box, c});
    }
    index_.build(std::move(entries));
    indexDirty_ = false;
    ++indexBuilds_;
}

void PhysicsWorld::findContacts(std::vector<Contact>& out) {
    out.clear();
    auto& boxes = boxes_;
    auto& isLive = isLive_;
    boxes.assign(moving_.size(), OrientedBox{});
    isLive.assign(moving_.size(), 0);
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        isLive[i] = live(*moving_[i]);
        if (isLive[i]) boxes[i] = moving_[i]->worldBox();
    }

    for (std::size_t i = 0; i < moving_.size(); ++i) {
        if (!isLive[i]) continue;
        Collider* m = moving_[i];
        candidates_.clear();
        index_.query(boxes[i].bounds(), candidates_);
        for (const StaticIndex::Entry* e : candidates_) {
            Collider* s = e->collider;
            if ((m->isTrigger || s->isTrigger) && live(*s) && boxes[i].overlaps(e->box)) out.push_back(makeContact(m, s));
        }
        for (std::size_t j = i + 1; j < moving_.size(); ++j) {
            Collider* other = moving_[j];
            if (!isLive[j] || other->body_ == m->body_ || !(m->isTrigger || other->isTrigger)) continue;
            if (boxes[i].overlaps(boxes[j])) out.push_back(makeContact(m, other));
        }
    }
    std::sort(out.begin(), out.end(), [](const Contact& a, const Contact& b) { return a.key < b.key; });
}

PhysicsWorld::Contact PhysicsWorld::makeContact(Collider* a, Collider* b) {
    if (b->joinOrder_ < a->joinOrder_) std::swap(a, b);
    return {{a->joinOrder_, b->joinOrder_}, Ref<Collider>(a), Ref<Collider>(b)};
}

bool PhysicsWorld::live(const Collider& c) { return c.enabled() && c.gameObject().activeInHierarchy(); }

bool PhysicsWorld::inWorld(const Ref<Collider>& c) const { return c && c->world_ == this; }

// ---- calls ----

// Not an object on its way out: destroyed itself or below a destroyed parent (a tree is marked
// from its root down), or one that a scene change is about to replace.
bool PhysicsWorld::mayCall(const SceneObject& object) const {
    const SceneObject* root = &object;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (o->destroyed()) return false;
        root = o;
    }
    return !sceneChanging_ || root->persistent();
}

void PhysicsWorld::tellBoth(const Contact& contact, Event event) {
    if (contact.first && contact.second) tell(*contact.first, *contact.second, event);
    if (contact.first && contact.second) tell(*contact.second, *contact.first, event);
}

void PhysicsWorld::tell(Collider& self, Collider& other, Event event) {
    SceneObject& object = self.gameObject();
    if (!mayCall(object) || !object.activeInHierarchy()) return;
    // A snapshot: a callback may add or destroy behaviours.
    std::vector<Ref<Behaviour>> behaviours;
    for (Behaviour* b : object.GetComponents<Behaviour>()) behaviours.emplace_back(b);
    const Ref<Collider> otherRef(&other);
    for (const Ref<Behaviour>& ref : behaviours) {
        Behaviour* b = ref.get();
        if (!otherRef) return;
        if (!b || !b->isActiveAndEnabled() || !mayCall(b->gameObject())) continue;
        switch (event) {
            case Event::Enter: engine_.guarded(*b, "OnTriggerEnter", [b, &other] { b->OnTriggerEnter(other); }); break;
            case Event::Stay: engine_.guarded(*b, "OnTriggerStay", [b, &other] { b->OnTriggerStay(other); }); break;
            case Event::Exit: engine_.guarded(*b, "OnTriggerExit", [b, &other] { b->OnTriggerExit(other); }); break;
        }
    }
}

}  // namespace tsim
