#include "engine/core/Trace.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/core/Immortal.h"

namespace vx {
namespace {

/// Only the recording thread touches it.
struct Recording {
    std::vector<Trace::Event> events;
    /// Counts the takes, so that a zone that was open across one leaves the next events alone.
    unsigned takes = 0;
};

Recording& recordingState() {
    static Immortal<Recording> instance;
    return *instance;
}

std::atomic<std::thread::id>& recorder() {
    static std::atomic<std::thread::id> thread;
    return thread;
}

}  // namespace

void Trace::start() {
    recorder() = std::this_thread::get_id();
    recordingState().events.clear();
    recording = true;
}

void Trace::stop() {
    recording = false;
    take();
}

bool Trace::isOwnThread() {
    return recorder().load(std::memory_order_relaxed) == std::this_thread::get_id();
}

std::vector<Trace::Event> Trace::take() {
    Recording& state = recordingState();
    ++state.takes;
    return std::exchange(state.events, {});
}

std::string Trace::nameOf(const std::type_info& type) {
    static Immortal<std::unordered_map<const std::type_info*, std::string>> names;
    std::string& name = (*names)[&type];
    if (!name.empty()) return name;
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    name = status == 0 ? readable.get() : type.name();
    return name;
}

void TraceZone::begin(std::string name) {
    Recording& state = recordingState();
    const Trace::Clock::time_point now = Trace::Clock::now();
    index = state.events.size();
    take = state.takes;
    state.events.push_back({std::move(name), now, now});
}

void TraceZone::end() {
    Recording& state = recordingState();
    // A zone whose beginning has been taken meanwhile is left out.
    if (take == state.takes) state.events[*index].end = Trace::Clock::now();
}

}  // namespace vx
