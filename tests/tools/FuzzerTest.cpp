/*
 * Runs each reader that the fuzzer knows on an untouched seed and then on 100 damaged cases. The
 * seed has to load, and of the damaged cases some must load and some must not, or the damage would
 * be too heavy or too light to test anything.
 */
#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tools/fuzz/Fuzzer.h"

void PrintTo(const FuzzedReader& reader, std::ostream* out) {
    *out << reader.name;
}

using Fuzzing = testing::TestWithParam<FuzzedReader>;

TEST_P(Fuzzing, FindsNoFaultInAShortRun) {
    constexpr unsigned CASES = 100;
    // Collects the log lines that damaged files cause, and prints them only if the test fails.
    const LogCapture quiet;
    Fuzzer fuzzer(GetParam());
    ASSERT_FALSE(fuzzer.getSeeds().empty());
    ASSERT_TRUE(fuzzer.run(fuzzer.getSeeds().front()));

    unsigned loaded = 0;
    for (unsigned number = 0; number < CASES; ++number)
        loaded += fuzzer.run(fuzzer.makeCase(1, number));
    EXPECT_GT(loaded, 0u) << "no damage was slight enough to reach what uses the file";
    EXPECT_LT(loaded, CASES) << "no damage was noticed";
}

INSTANTIATE_TEST_SUITE_P(, Fuzzing, testing::ValuesIn(getFuzzedReaders()),
                         testing::PrintToStringParamName());
