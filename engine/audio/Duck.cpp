/*
 * Ramps a level between 0 and 1, sample by sample, and derives gains from it.
 */
#include "engine/audio/Duck.h"

#include <algorithm>
#include <cmath>

namespace vx {

Duck::Duck(int rate)
    : downStep(FASTEST_DB_PER_SECOND / DEEPEST_DB / static_cast<float>(rate)),
      upStep(1 / (RISE_SECONDS * static_cast<float>(rate))) {}

float Duck::advance(bool down) {
    level = down ? std::min(1.0f, level + downStep) : std::max(0.0f, level - upStep);
    return level;
}

// From level 0 this gives 30 / 160 = 0.1875 s, from 0.5 half that.
float Duck::secondsToDown(float level) {
    return (1 - level) * DEEPEST_DB / FASTEST_DB_PER_SECOND;
}

float Duck::gainFor(float depthDb) const {
    return std::pow(10.0f, -level * depthDb / 20);
}

}  // namespace vx
