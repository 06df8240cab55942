#pragma once

#include "engine/core/Engine.h"

/// Feeds the window's events and the passing time to the engine until the game ends.
void runWindowLoop(vx::Engine& engine);
