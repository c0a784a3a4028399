#pragma once
// A part of the world that the frame loop drives without knowing what it is: the physics world,
// which lies above the core (its colliders are components). It hears of every component that
// joins or leaves the live world and of scene changes, and takes the fixed step.
#include <memory>

namespace tsim {

class Component;
class Engine;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;

    virtual void componentJoined(Component& c) = 0;
    virtual void componentLeft(Component& c) = 0;
    // Set around the replacement of one scene by another.
    virtual void setSceneChanging(bool changing) = 0;
    // One fixed step.
    virtual void step() = 0;

    // How each engine makes its physics world; set by the physics world before main runs.
    using Factory = std::unique_ptr<WorldSystem> (*)(Engine&);
    static Factory& physicsFactory() {
        static Factory factory = nullptr;
        return factory;
    }
};

}  // namespace tsim
