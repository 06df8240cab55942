#include <gtest/gtest.h>

#include "tools/Timings.h"

namespace {

/// A break stands between two rows.
constexpr double BREAK = -1;

Timings timingsOf(std::initializer_list<double> times) {
    Timings timings;
    for (const double time : times) time == BREAK ? timings.addBreak() : timings.add(time);
    return timings;
}

}  // namespace

TEST(Timings, TheWorstWindowIsTheWorstOfAnyTimesInARowAndNoneCrossesABreak) {
    const struct {
        std::initializer_list<double> times;
        double worst;
    } CASES[] = {
        // Of three times, the p99 is the middle one: one spike alone does not count.
        {{}, 0},
        {{1, 2, 3}, 2},
        {{1, 1, 9, 1, 9, 1}, 9},
        {{9, 1, 1, 1, 9, 1}, 1},
        {{1, 1, 9, BREAK, 9, 1, 1}, 1},
        {{1, 1, 1, BREAK, BREAK, 5}, 5},
        {{BREAK, 2, 2, 2, 4}, 2},
    };
    for (std::size_t index = 0; index < std::size(CASES); ++index) {
        const Timings timings = timingsOf(CASES[index].times);
        EXPECT_EQ(timings.getWorstWindowP99(3), CASES[index].worst) << "case " << index;
    }
}
