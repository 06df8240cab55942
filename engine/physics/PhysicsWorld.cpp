#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/scene/Scene.h"

namespace vx {
namespace {

/// Box2D moves a body at most 2 m in a step, which at this scale is 12,000 points a second.
constexpr float POINTS_PER_METRE = 100;

b2Vec2 toMetres(Vec2 points) {
    return {points.x / POINTS_PER_METRE, points.y / POINTS_PER_METRE};
}

Vec2 toPoints(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * POINTS_PER_METRE;
}

void setBox(b2PolygonShape& shape, Size size) {
    // Box2D adds a skin, and cannot work with a box that has no area.
    const b2Vec2 half = toMetres(size.center());
    shape.SetAsBox(std::max(half.x - b2_polygonRadius, b2_linearSlop),
                   std::max(half.y - b2_polygonRadius, b2_linearSlop));
}

Rect grown(const Rect& rect, float margin) {
    return {rect.origin - Vec2{margin, margin},
            {rect.size.width + 2 * margin, rect.size.height + 2 * margin}};
}

const PhysicsBody& bodyOf(b2Fixture* fixture) {
    return *reinterpret_cast<const PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

/// Box2D moves the bodies and makes them push each other. It sees no contact between two static
/// bodies, and forgets those of a body that changes its type, so the world keeps its own record.
class PhysicsWorld::Simulation : b2ContactFilter, b2ContactListener {
public:
    Simulation() {
        world.SetAllowSleeping(false);
        world.SetContactFilter(this);
        world.SetContactListener(this);
    }

    void step(float seconds) {
        constexpr int VELOCITY_ITERATIONS = 8;
        constexpr int POSITION_ITERATIONS = 3;
        collided.clear();
        world.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    }

    b2World world{{0, -9.8f}};
    std::set<Pair> collided;  ///< In the last step; they may have bounced apart again since.

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return bodyOf(a).pushes(bodyOf(b)); }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        collided.insert(pairOf(bodyOf(contact->GetFixtureA()), bodyOf(contact->GetFixtureB())));
    }
};

/// A body with its counterpart in Box2D. Between steps the body and its node hold the truth.
struct PhysicsWorld::Member {
    PhysicsBody* body;
    b2Body* simulated;
    Rect box;

    void prepare() {
        const Size sizeBefore = box.size;
        box = body->getWorldBox();
        if (box.size != sizeBefore) {
            setBox(*static_cast<b2PolygonShape*>(simulated->GetFixtureList()->GetShape()),
                   box.size);
            simulated->ResetMassData();
        }
        simulated->SetType(body->dynamic ? b2_dynamicBody : b2_staticBody);
        simulated->SetTransform(toMetres(box.center()), 0);
        simulated->SetGravityScale(body->gravityEnabled ? 1 : 0);
        simulated->SetLinearVelocity(toMetres(body->velocity));
    }

    void takeResult() {
        if (!body->dynamic) return;
        body->velocity = toPoints(simulated->GetLinearVelocity());
        const Vec2 way = toPoints(simulated->GetPosition() - toMetres(box.center()));
        box.origin += way;
        const Node* parent = body->node->getParent();
        body->node->moveBy(parent ? parent->getWorldTransform().inverted().applyToVector(way)
                                  : way);
    }
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene(scene), simulation(std::make_unique<Simulation>()) {}

PhysicsWorld::~PhysicsWorld() {
    for (const Member& member : members) member.body->world = nullptr;
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    simulation->world.SetGravity(toMetres(gravity));
}

void PhysicsWorld::step(float seconds) {
    for (Member& member : members) member.prepare();
    simulation->step(seconds);
    for (Member& member : members) member.takeResult();
    for (const Contact& contact : findNewContacts()) deliver(contact);
}

PhysicsWorld::Pair PhysicsWorld::pairOf(const PhysicsBody& a, const PhysicsBody& b) {
    return std::minmax(a.id, b.id);
}

void PhysicsWorld::add(PhysicsBody& body) {
    b2BodyDef definition;
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    b2Body* simulated = simulation->world.CreateBody(&definition);

    b2PolygonShape shape;
    setBox(shape, {});
    b2FixtureDef fixture;
    fixture.shape = &shape;
    // A massless body pushes nothing, so any mass will do to let it fall.
    fixture.density = body.material.density > 0 ? body.material.density : 1;
    fixture.restitution = body.material.restitution;
    fixture.friction = body.material.friction;
    simulated->CreateFixture(&fixture);
    members.push_back({&body, simulated, {}});
}

void PhysicsWorld::remove(PhysicsBody& body) {
    const auto member = std::ranges::find(members, &body, &Member::body);
    simulation->world.DestroyBody(member->simulated);
    members.erase(member);
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::findNewContacts() {
    // A touch lasts until the bodies are this far apart, so that one at rest does not flicker.
    constexpr float PARTING_DISTANCE = 1;
    const std::set<Pair> before = std::exchange(touching, {});
    std::vector<Contact> begun;
    for (auto a = members.begin(); a != members.end(); ++a) {
        for (auto b = a + 1; b != members.end(); ++b) {
            if (!a->body->reportsContactWith(*b->body)) continue;
            const Pair pair = pairOf(*a->body, *b->body);
            const bool isOld = before.contains(pair);
            if (!grown(a->box, isOld ? PARTING_DISTANCE : 0).intersects(b->box) &&
                !simulation->collided.contains(pair))
                continue;
            touching.insert(pair);
            if (!isOld) begun.emplace_back(a->body, b->body);
        }
    }
    return begun;
}

void PhysicsWorld::deliver(const Contact& contact) {
    const auto& [a, b] = contact;
    for (ContactListener* listener : scene.collectListeners<ContactListener>()) {
        // An earlier handler may have taken either body out.
        if (a->world != this || b->world != this) return;
        if (listener->isActive()) listener->onBegin(*a, *b);
    }
}

}  // namespace vx
