/*
 * Keeps the few longest steps of each screen and writes them as JSON for a trace viewer. `start`
 * comes first, since it sets the origin from which all written times count. After that each `add`
 * empties the recorder and files its step by length, and `write` only reads what was kept.
 */
#include "tools/SlowSteps.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using namespace vx;

void SlowSteps::start() {
    origin = Trace::Clock::now();
    Trace::start();
}

void SlowSteps::add(const std::string& screen, Trace::Clock::time_point begin,
                    Trace::Clock::time_point end) {
    // Taken even if the step is then turned down, or its zones would turn up in the next one.
    std::vector<Trace::Event> zones = Trace::take();
    std::vector<Step>& steps = byScreen[screen];
    // Finds the place after all steps at least as long, so the earlier of two equals ranks higher.
    // With 9, 7 and 4 ms kept, a step of 7 ms goes to place 2; if only two are kept, it is
    // dropped.
    const auto place = std::ranges::upper_bound(steps, end - begin, std::greater{}, &Step::length);
    if (static_cast<std::size_t>(place - steps.begin()) >= perScreen) return;
    // What came before the step began belongs to work that was not timed.
    std::erase_if(zones, [&](const Trace::Event& zone) { return zone.begin < begin; });
    steps.insert(place, {begin, end, std::move(zones)});
    // The list was full before the insertion, so the shortest step, at its end, makes room.
    if (steps.size() > perScreen) steps.pop_back();
}

void SlowSteps::write(std::ostream& out) const {
    const auto microseconds = [](Trace::Clock::duration duration) {
        return std::chrono::duration<double, std::micro>(duration).count();
    };
    nlohmann::json events = nlohmann::json::array();
    const auto event = [&](const std::string& name, const char* category,
                           Trace::Clock::time_point begin, Trace::Clock::time_point end) {
        // Steps and zones share one process and thread number, which lets the viewer nest zones
        // inside their step by time alone.
        return nlohmann::json{{"name", name},
                              {"cat", category},
                              {"ph", "X"},
                              {"pid", 1},
                              {"tid", 1},
                              {"ts", microseconds(begin - origin)},
                              {"dur", microseconds(end - begin)}};
    };
    for (const auto& [screen, steps] : byScreen) {
        for (std::size_t rank = 0; rank < steps.size(); ++rank) {
            const Step& step = steps[rank];
            nlohmann::json whole = event(screen, "step", step.begin, step.end);
            whole["args"] = {{"screen", screen},
                             {"rank on its screen", rank + 1},
                             {"ms", microseconds(step.length()) / 1000}};
            events.push_back(std::move(whole));
            for (const Trace::Event& zone : step.zones)
                events.push_back(event(zone.name, "zone", zone.begin, zone.end));
        }
    }
    out << nlohmann::json{{"traceEvents", events}, {"displayTimeUnit", "ms"}}.dump() << '\n';
}
