#pragma once

namespace vx {

/// The length of one step of game logic, in seconds, on every display.
inline constexpr double STEP_SECONDS = 1.0 / 60;

/// How early something may fall due. Without it, rounding would make 0.1f s last seven steps.
inline constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace vx
