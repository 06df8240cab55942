/*
 * Makes scenes and their physics worlds, and destroys them here, where `PhysicsWorld` is a
 * complete type as `unique_ptr` needs.
 */
#include "engine/scene/Scene.h"

#include "engine/physics/PhysicsWorld.h"

namespace vx {

Scene::Scene() = default;

Scene::~Scene() = default;

Scene* Scene::createWith(Node* layer) {
    if (!layer) return nullptr;
    Scene* scene = create();
    scene->addChild(layer);
    return scene;
}

void Scene::enablePhysics() {
    physicsWorld = std::make_unique<PhysicsWorld>(*this);
}

}  // namespace vx
