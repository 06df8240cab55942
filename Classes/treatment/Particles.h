#pragma once

#include <string>

#include "engine/particles/ParticleSystem.h"

/// Adds the particles of a file to `parent`, at a point of its space. Null when the file is
/// missing.
vx::ParticleSystem* addParticles(const std::string& file, vx::Node& parent, vx::Vec2 position,
                                 int z = 0);

/// The same at a point of the world, for particles that remove themselves when they are over.
void addBurst(const std::string& file, vx::Node& parent, vx::Vec2 worldPoint, int z);
