#pragma once

#include "Classes/minigames/MiniGameLayer.h"
#include "engine/physics/PhysicsWorld.h"

/// A mini-game in which the player's body runs into others.
class PhysicsGameLayer : public MiniGameLayer {
protected:
    static constexpr vx::PhysicsMaterial ZERO_MATERIAL{0, 0, 0};

    PhysicsGameLayer() { needPhysics = true; }

    /// From now until the game is over, and only while it is played.
    void listenToContacts();
    /// Is offered one body of a new contact and, unless it returns true, the other.
    virtual bool handleCollision(vx::PhysicsBody& body) = 0;
    void gameOver() override;

private:
    void onContactBegin(vx::PhysicsBody& a, vx::PhysicsBody& b);

    vx::RefPtr<vx::ContactListener> contactListener;
};
