#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace vx {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

/// Draws back by about a tenth before it sets off.
float backIn(float t) {
    constexpr float PULL = 1.7f;
    return t * t * ((PULL + 1) * t - PULL);
}

/// A fall followed by three bounces, each half as long as the one before.
float bounceOut(float t) {
    constexpr float FALL_TIME = 1 / 2.75f;
    float time = t / FALL_TIME;
    float halfArc = 1;
    while (time > halfArc && halfArc > 0.125f) {
        time -= halfArc * 1.5f;
        halfArc /= 2;
    }
    return 1 - (halfArc * halfArc - time * time);
}

}  // namespace

float applyEase(Ease ease, float t) {
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::SineIn: return 1 - std::cos(t * PI / 2);
        case Ease::SineOut: return std::sin(t * PI / 2);
        case Ease::SineInOut: return (1 - std::cos(t * PI)) / 2;
        case Ease::BackOut: return 1 - backIn(1 - t);
        case Ease::BackInOut: return t < 0.5f ? backIn(2 * t) / 2 : 1 - backIn(2 - 2 * t) / 2;
        case Ease::BounceOut: return bounceOut(t);
    }
    return t;
}

}  // namespace vx
