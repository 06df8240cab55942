#pragma once

#include <cstddef>
#include <vector>

namespace vx {

/// Keeps every sample of interleaved float frames under a ceiling, however loud their sum. It looks
/// a little ahead, so that the gain comes down smoothly before a peak rather than on it, and rises
/// again slowly after it. What it hands back is `getDelay()` frames late.
class Limiter {
public:
    static constexpr float CEILING = 0.89f;  ///< 1 dB under full scale.

    Limiter(int channels, int rate);

    void process(float* samples, std::size_t frames);
    void reset();
    std::size_t getDelay() const { return 2 * reach; }

private:
    float gainNeeded(const float* frame) const;

    int channels;
    std::size_t reach;
    float release;
    /// Rings of the frames not yet handed back, of the gain each frame needs, and of the smallest
    /// gain that each needed within `reach` frames either side of it.
    std::vector<float> delayed;
    std::vector<float> needed;
    std::vector<float> lowest;
    std::size_t position = 0;
    double lowestSum = 0;
    float gain = 1;
};

}  // namespace vx
