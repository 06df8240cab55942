#pragma once

#include <memory>

#include "engine/scene/Layer.h"

namespace vx {

class PhysicsWorld;

/// The root of one screen's tree. `Stage` shows it.
class Scene : public Layer {
public:
    Scene();
    static Scene* create() { return make<Scene>(); }
    /// A scene that holds the layer; null for a null layer.
    static Scene* createWith(Node* layer);

    /// Gives the scene a physics world. Call it before the scene enters.
    void enablePhysics();
    /// Null without physics.
    PhysicsWorld* getPhysicsWorld() const { return physicsWorld.get(); }

protected:
    ~Scene() override;

private:
    std::unique_ptr<PhysicsWorld> physicsWorld;
};

}  // namespace vx
