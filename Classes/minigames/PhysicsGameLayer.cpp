#include "Classes/minigames/PhysicsGameLayer.h"

using namespace vx;

void PhysicsGameLayer::listenToContacts() {
    contactListener =
        make<ContactListener>(std::bind_front(&PhysicsGameLayer::onContactBegin, this));
    addListener(contactListener);
}

void PhysicsGameLayer::onContactBegin(PhysicsBody& a, PhysicsBody& b) {
    if (!handleCollision(a)) handleCollision(b);
}

void PhysicsGameLayer::gameOver() {
    MiniGameLayer::gameOver();
    // The further contacts of this very step are then not delivered either.
    contactListener->remove();
}
