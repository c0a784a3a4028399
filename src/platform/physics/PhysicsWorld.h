#pragma once

namespace tsim {

class Engine;
class Collider;

// Trigger detection between colliders, stepped by the frame loop at the fixed step.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine) : engine_(engine) {}
    void step() {}
    void add(Collider*) {}
    void remove(Collider*) {}

private:
    [[maybe_unused]] Engine& engine_;
};

}  // namespace tsim
