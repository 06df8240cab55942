/*
 * Steps a Duck sample by sample, all the way down and then up again, and checks how long each way
 * takes and how steep it is. The upward trip relies on the downward one having left the same duck
 * at the bottom.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Duck.h"

using namespace vx;

namespace {

constexpr int RATE = 44100;
constexpr int FIVE_MS = RATE / 200;

/// How many samples the duck takes to get there, and the most that the deepest part moved in any
/// 5 ms on the way.
std::pair<int, double> travel(Duck& duck, bool down) {
    std::vector<double> levels;
    // The comparison is exact, so the loop ends only if the duck lands on precisely 1 or 0.
    for (float goal = down ? 1.0f : 0.0f; duck.getLevel() != goal;) {
        duck.advance(down);
        levels.push_back(20 * std::log10(duck.gainFor(Duck::DEEPEST_DB)));
    }
    double most = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Within the first 220 samples there is no level 5 ms back, so the first one recorded
        // stands in for it.
        const double before = i >= FIVE_MS ? levels[i - FIVE_MS] : levels.front();
        most = std::max(most, std::abs(levels[i] - before));
    }
    return {static_cast<int>(levels.size()), most};
}

TEST(Duck, GoesFullyDownAndUpAgainNeverFasterThanADecibelInFiveMilliseconds) {
    Duck duck(RATE);
    EXPECT_NEAR(Duck::secondsToDown(duck.getLevel()),
                Duck::DEEPEST_DB / Duck::FASTEST_DB_PER_SECOND, 1e-6);
    const auto [downSamples, downMost] = travel(duck, true);
    EXPECT_NEAR(downSamples, RATE * Duck::DEEPEST_DB / Duck::FASTEST_DB_PER_SECOND, 2);
    EXPECT_LT(downMost, 1);
    // Fully down, a part ducked by 20 dB keeps a tenth of its amplitude.
    EXPECT_FLOAT_EQ(duck.gainFor(20), 0.1f);
    EXPECT_EQ(Duck::secondsToDown(duck.getLevel()), 0);
    const auto [upSamples, upMost] = travel(duck, false);
    EXPECT_NEAR(upSamples, RATE * Duck::RISE_SECONDS, 2);
    EXPECT_LT(upMost, 1);
    EXPECT_FLOAT_EQ(duck.gainFor(20), 1);
}

}  // namespace
