#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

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

private:
    friend class PhysicsBody;
    class Simulation;
    struct Member;
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    using Contact = std::pair<RefPtr<PhysicsBody>, RefPtr<PhysicsBody>>;

    static Pair pairOf(const PhysicsBody& a, const PhysicsBody& b);
    void add(PhysicsBody& body);
    void remove(PhysicsBody& body);
    std::vector<Contact> findNewContacts();
    void deliver(const Contact& contact);

    Scene& scene;
    std::unique_ptr<Simulation> simulation;
    std::vector<Member> members;
    std::set<Pair> touching;
};

}  // namespace vx
