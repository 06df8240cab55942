#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

constexpr double LOOKAHEAD_SECONDS = 0.0008;
constexpr double RELEASE_SECONDS = 0.08;

}  // namespace

Limiter::Limiter(int channels, int rate)
    : channels(channels),
      reach(std::max<std::size_t>(1, std::lround(LOOKAHEAD_SECONDS * rate))),
      release(static_cast<float>(1 - std::exp(-1 / (RELEASE_SECONDS * rate)))) {
    reset();
}

void Limiter::reset() {
    const std::size_t span = 2 * reach + 1;
    delayed.assign(getDelay() * channels, 0);
    needed.assign(span, 1);
    lowest.assign(span, 1);
    lowestSum = static_cast<double>(span);
    position = 0;
    gain = 1;
}

float Limiter::gainNeeded(const float* frame) const {
    float peak = 0;
    for (int channel = 0; channel < channels; ++channel)
        peak = std::max(peak, std::abs(frame[channel]));
    return peak > CEILING ? CEILING / peak : 1.0f;
}

void Limiter::process(float* samples, std::size_t frames) {
    // A frame comes out 2 * reach frames after it went in. The gain it gets is the average, over
    // reach frames either side, of the least gain needed within reach frames of each of them; every
    // one of those covers the frame itself, so none can be more than the frame needs.
    const std::size_t span = 2 * reach + 1;
    for (std::size_t index = 0; index < frames; ++index) {
        float* frame = samples + index * channels;
        const std::size_t slot = position % span;
        needed[slot] = gainNeeded(frame);
        // The least over the last `span` frames belongs to the frame `reach` frames back.
        const float least = *std::ranges::min_element(needed);
        lowestSum += least - lowest[slot];
        lowest[slot] = least;
        const float smooth = static_cast<float>(lowestSum / static_cast<double>(span));

        float* out = &delayed[(position % getDelay()) * channels];
        gain = std::min(smooth, gain + (smooth - gain) * release);
        for (int channel = 0; channel < channels; ++channel) {
            const float late = out[channel];
            out[channel] = frame[channel];
            frame[channel] = std::clamp(late * gain, -CEILING, CEILING);
        }
        ++position;
    }
}

}  // namespace vx
