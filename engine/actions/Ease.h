#pragma once

namespace vx {

/// How a change is spread over its time.
enum class Ease { Linear, Step, SineIn, SineOut, SineInOut, BackOut, BackInOut, BounceOut };

/// How far the change has come at time `t`, both from 0 to 1. The "back" eases overshoot.
float applyEase(Ease ease, float t);

}  // namespace vx
