#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Trace.h"

/// The longest steps of each screen, with the zones that ran inside them, for a trace viewer.
class SlowSteps {
public:
    explicit SlowSteps(std::size_t perScreen) : perScreen(perScreen) {}

    /// Records from now on.
    void start();
    /// Takes the zones that the step has recorded, and keeps them if the step is among the longest.
    void add(const std::string& screen, vx::Trace::Clock::time_point begin,
             vx::Trace::Clock::time_point end);
    /// In the Chrome trace-event format: each step, and within it each zone, as a complete event.
    void write(std::ostream& out) const;

private:
    struct Step {
        vx::Trace::Clock::time_point begin;
        vx::Trace::Clock::time_point end;
        std::vector<vx::Trace::Event> zones;

        vx::Trace::Clock::duration length() const { return end - begin; }
    };

    std::size_t perScreen;
    vx::Trace::Clock::time_point origin;
    /// Each list longest first.
    std::map<std::string, std::vector<Step>> byScreen;
};
