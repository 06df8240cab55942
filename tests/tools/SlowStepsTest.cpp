/*
 * Records steps of invented length and checks which of them the JSON trace keeps. The zones in a
 * step are real, but its end is worked out from the wanted length, so the test decides which steps
 * are the longest without having to wait. Recording runs from start to Trace::stop, and the trace
 * is written after that.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "tools/SlowSteps.h"

using namespace vx;

namespace {

/// A step said to take so many milliseconds, with zones inside it and one before it.
void takeStep(SlowSteps& steps, const std::string& screen, int milliseconds) {
    { const TraceZone before("before"); }
    // Read once the first zone has closed, so that "before" lies outside the step and must not
    // turn up in the trace.
    const Trace::Clock::time_point begin = Trace::Clock::now();
    {
        const TraceZone outer("outer");
        const TraceZone inner([&] { return "inner " + std::to_string(milliseconds); });
    }
    steps.add(screen, begin, begin + std::chrono::milliseconds(milliseconds));
}

}  // namespace

TEST(SlowSteps, KeepTheLongestOfEachScreenWithTheZonesInsideThem) {
    SlowSteps steps(2);
    steps.start();
    // On another thread, nothing is recorded.
    std::thread([] { const TraceZone elsewhere("elsewhere"); }).join();
    // There is room for two steps per screen, so of 3, 1, 9 and 5 the steps of 9 and 5 stay. The
    // map has room of its own and keeps its step of 1, though longer ones were dropped from home.
    for (const int milliseconds : {3, 1, 9, 5}) takeStep(steps, "home", milliseconds);
    takeStep(steps, "map", 1);
    Trace::stop();
    std::ostringstream out;
    steps.write(out);

    const nlohmann::json trace = nlohmann::json::parse(out.str());
    std::vector<std::string> names;
    for (const nlohmann::json& event : trace["traceEvents"]) {
        // In the trace event format, X marks a complete event, which carries its start and its
        // duration together.
        EXPECT_EQ(event["ph"], "X");
        names.push_back(event["name"]);
    }
    // Within a screen the longest step comes first, and each step is followed by its own zones,
    // the outer before the inner.
    EXPECT_EQ(names, (std::vector<std::string>{"home", "outer", "inner 9", "home", "outer",
                                               "inner 5", "map", "outer", "inner 1"}));
    const nlohmann::json& longest = trace["traceEvents"][0];
    const nlohmann::json& inner = trace["traceEvents"][2];
    // Trace times are in microseconds, so the step of 9 milliseconds gives 9000.
    EXPECT_GE(longest["dur"].get<double>(), 9000);
    EXPECT_GE(inner["ts"].get<double>(), longest["ts"].get<double>());
    EXPECT_LE(inner["ts"].get<double>() + inner["dur"].get<double>(),
              longest["ts"].get<double>() + longest["dur"].get<double>());
}
