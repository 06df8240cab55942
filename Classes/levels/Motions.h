#pragma once

#include <functional>

#include "engine/scene/Node.h"

// How the things in a treatment move.

/// Moves left by two points and back again, for ever. Each way takes `seconds`.
void vibrate(vx::Node& node, float seconds = 0.04f);

/// Turns by the angle and back, so many times, and then calls `done`.
void rock(vx::Node& node, float degrees, int times, std::function<void()> done);

/// Tips a tool a little to the left.
void tilt(vx::Node& node);

/// Hops, tumbles down and is gone.
void fall(vx::Node& piece, float seconds);
