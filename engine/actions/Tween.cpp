/*
 * Adds up the time of the steps and passes the eased share of the duration to `apply`, ending with
 * exactly 1.
 */
#include "engine/actions/Tween.h"

#include "engine/core/Time.h"

namespace vx {

void Tween::start(Node& target) {
    elapsed = 0;
    begin(target);
}

std::optional<double> Tween::advance(Node& target, double seconds, const Job&) {
    elapsed += seconds;
    if (elapsed + TIME_TOLERANCE >= duration) {
        apply(target, 1);
        // Can be slightly negative, as the tolerance lets a tween end a little early. The tween
        // that receives it then has a negative `elapsed`, which is treated as no progress below.
        return elapsed - duration;
    }
    apply(target, applyEase(ease, elapsed > 0 ? static_cast<float>(elapsed / duration) : 0));
    return std::nullopt;
}

}  // namespace vx
