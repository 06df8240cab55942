#pragma once

#include <functional>

#include "engine/input/Listener.h"
#include "engine/physics/PhysicsBody.h"

namespace vx {

class Scene;

/// Hears two bodies begin to touch, after the step: the handler may remove bodies, nodes and
/// listeners. Add it to any node of the scene with `Node::addListener`.
class ContactListener : public Listener {
public:
    using Handler = std::function<void(PhysicsBody& a, PhysicsBody& b)>;

    explicit ContactListener(Handler onBegin) : onBegin(std::move(onBegin)) {}

    const Handler onBegin;
};

/// The bodies of one scene.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();

    /// In points a second squared.
    void setGravity(Vec2 gravity);
    void step(float seconds);
};

}  // namespace vx
