#pragma once

namespace vx {

/// How far the rest of the mix is turned down under a voice, moved one sample at a time: 0 not at
/// all, 1 fully. Each part of the mix is turned down by its own depth in dB, the deepest by
/// `DEEPEST_DB`, which never moves faster than `FASTEST_DB_PER_SECOND`, so that nobody hears steps.
class Duck {
public:
    static constexpr float DEEPEST_DB = 30;
    static constexpr float FASTEST_DB_PER_SECOND = 160;  ///< Under 1 dB in 5 ms.
    static constexpr float RISE_SECONDS = 0.5f;

    explicit Duck(int rate);

    /// One sample on, towards down or up; how far down it then is.
    float advance(bool down);
    float getLevel() const { return level; }
    /// How long it takes from a level to fully down.
    static float secondsToDown(float level);
    /// The gain of a part turned down by `depthDb` at the full duck.
    float gainFor(float depthDb) const;
    void reset() { level = 0; }

private:
    float downStep;
    float upStep;
    float level = 0;
};

}  // namespace vx
