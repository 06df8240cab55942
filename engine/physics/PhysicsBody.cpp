/*
 * Ties a body to its node and to the physics world of that node's scene. `attachTo` moves it
 * between worlds, and the world's step then asks it for its box and for which pairs push or
 * report.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace vx {
namespace {

std::uint64_t lastId = 0;

}  // namespace

PhysicsBody::PhysicsBody(Size size, PhysicsMaterial material, PhysicsMasks masks)
    : id(++lastId), size(size), material(material), masks(masks) {}

PhysicsBody* PhysicsBody::createBox(Size size, PhysicsMaterial material, PhysicsMasks masks) {
    auto* body = new PhysicsBody(size, material, masks);
    keepForStep(body);
    return body;
}

void PhysicsBody::setDynamic(bool value) {
    dynamic = value;
    if (!dynamic) velocity = {};
}

void PhysicsBody::setVelocity(Vec2 value) {
    if (dynamic) velocity = value;
}

void PhysicsBody::attachTo(Node* newNode) {
    // A body serves one node at a time, so the earlier node gives it up first.
    if (node && newNode && node != newNode) node->setPhysicsBody(nullptr);
    node = newNode;
    const Scene* scene = node && node->isOnStage() ? node->getScene() : nullptr;
    PhysicsWorld* newWorld = scene ? scene->getPhysicsWorld() : nullptr;
    // Staying in the same world keeps the Box2D counterpart, and with it the place among the
    // members.
    if (newWorld == world) return;
    if (world) world->remove(*this);
    world = newWorld;
    if (world) world->add(*this);
}

Rect PhysicsBody::getWorldBox() const {
    const Affine toWorld = node->getWorldTransform();
    // Axis lengths carry scale but no rotation: a 10 by 20 box at scale 2 is 20 by 40 however the
    // node is turned.
    const Size scaled{size.width * toWorld.xAxis.length(), size.height * toWorld.yAxis.length()};
    return {toWorld.apply(node->getContentBox().center()) - scaled.center(), scaled};
}

bool PhysicsBody::pushes(const PhysicsBody& other) const {
    // Both directions must match: category 1 with collision 2 pushes category 2 with collision 1,
    // but not category 2 with collision 0.
    return !isMassless() && !other.isMassless() && (masks.category & other.masks.collision) &&
           (other.masks.category & masks.collision);
}

bool PhysicsBody::reportsContactWith(const PhysicsBody& other) const {
    return (masks.category & other.masks.contact) && (other.masks.category & masks.contact);
}

}  // namespace vx
