#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace vx {

class Node;
class PhysicsWorld;

struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

/// Two bodies push each other when each one's category shares a bit with the other's `collision`,
/// and report a contact when each one's category shares a bit with the other's `contact`.
struct PhysicsMasks {
    std::uint32_t category = ~0u;
    std::uint32_t collision = ~0u;
    std::uint32_t contact = 0;
};

/// An upright box centred on its node's content box, which follows the node's position and scale.
/// It starts dynamic, under gravity and without damping. A dynamic body moves its node; one without
/// mass reports contacts and pushes nothing. Bodies that the game moves by hand still report them.
class PhysicsBody : public Ref {
public:
    /// `size` is in the node's own space.
    static PhysicsBody* createBox(Size size, PhysicsMaterial material, PhysicsMasks masks);

    /// Null once it has been taken off its node.
    Node* getNode() const { return node; }
    std::uint32_t getCategory() const { return masks.category; }

    /// A body that is made static stands still, and starts from rest when it is dynamic again.
    void setDynamic(bool value);
    void setGravityEnabled(bool enabled) { gravityEnabled = enabled; }
    /// In points a second.
    void setVelocity(Vec2 value);
    Vec2 getVelocity() const { return velocity; }

    /// For `Node`, whenever it takes or drops the body, enters or leaves the stage: the body is in
    /// the world of the node's scene exactly while the node is on stage.
    void attachTo(Node* newNode);

private:
    friend class PhysicsWorld;

    PhysicsBody(Size size, PhysicsMaterial material, PhysicsMasks masks);

    Rect getWorldBox() const;
    bool isMassless() const { return dynamic && material.density <= 0; }
    bool pushes(const PhysicsBody& other) const;
    bool reportsContactWith(const PhysicsBody& other) const;

    const std::uint64_t id;  ///< Unlike its address, never that of an earlier body.
    const Size size;
    const PhysicsMaterial material;
    const PhysicsMasks masks;
    Node* node = nullptr;
    PhysicsWorld* world = nullptr;
    Vec2 velocity;
    bool dynamic = true;
    bool gravityEnabled = true;
};

}  // namespace vx
