/*
 * Creates particles from a file and hangs them on a node, converting the point first when it is
 * given in world space.
 */
#include "Classes/treatment/Particles.h"

using namespace vx;

ParticleSystem* addParticles(const std::string& file, Node& parent, Vec2 position, int z) {
    ParticleSystem* particles = ParticleSystem::create(file);
    if (!particles) return nullptr;
    particles->setPosition(position);
    parent.addChild(particles, z);
    return particles;
}

void addBurst(const std::string& file, Node& parent, Vec2 worldPoint, int z) {
    // `addParticles` expects a point in the parent's space.
    if (ParticleSystem* burst = addParticles(file, parent, parent.toLocal(worldPoint), z))
        burst->setRemoveWhenFinished(true);
}
