#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace vx {

/// A rectangle, and the part of a texture that covers it.
struct Quad {
    Rect place;
    /// In texture coordinates, which run down from the top: its height is negative.
    Rect source{{0, 1}, {1, -1}};
};

/// How a quad is laid over what is there already.
struct Paint {
    Color tint = WHITE;
    float alpha = 1;        ///< From 0 to 1.
    bool additive = false;  ///< Adds light instead of covering.
};

}  // namespace vx
