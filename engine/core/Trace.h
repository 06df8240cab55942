#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace vx {

/// What the main thread spends its time on, recorded while a tool asks for it, so that a slow
/// step can be taken apart. While nobody records, a zone costs one check.
class Trace {
public:
    using Clock = std::chrono::steady_clock;

    struct Event {
        std::string name;
        Clock::time_point begin;
        Clock::time_point end;
    };

    /// Records the zones of the thread that calls it, which is taken for the main thread.
    static void start();
    static void stop();
    static bool isRecording() { return recording.load(std::memory_order_relaxed) && isOwnThread(); }
    /// The zones that have ended since the last call, which it forgets.
    static std::vector<Event> take();

    /// A class's name as the code writes it.
    static std::string nameOf(const std::type_info& type);

private:
    friend class TraceZone;

    static bool isOwnThread();

    static inline std::atomic<bool> recording = false;
};

/// A named part of the main thread's work, from here to the end of the scope.
class TraceZone {
public:
    explicit TraceZone(const char* name) {
        if (Trace::isRecording()) begin(name);
    }
    /// The name is only made while somebody records.
    template <class Naming>
    requires std::is_invocable_r_v<std::string, Naming>
    explicit TraceZone(Naming naming) {
        if (Trace::isRecording()) begin(naming());
    }
    TraceZone(const TraceZone&) = delete;
    TraceZone& operator=(const TraceZone&) = delete;
    ~TraceZone() {
        if (index) end();
    }

private:
    void begin(std::string name);
    void end();

    std::optional<std::size_t> index;
    unsigned take = 0;
};

}  // namespace vx
