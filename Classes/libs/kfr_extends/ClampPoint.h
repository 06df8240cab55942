#pragma once

#include <algorithm>

#include "engine/core/Geometry.h"

namespace namespaceBQ {

/// Keeps each coordinate within its bounds. Where those cross, `most` wins.
inline vx::Vec2 clampPoint(vx::Vec2 point, vx::Vec2 least, vx::Vec2 most) {
    return {std::min(std::max(point.x, least.x), most.x),
            std::min(std::max(point.y, least.y), most.y)};
}

}  // namespace namespaceBQ
