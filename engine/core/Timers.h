#pragma once

#include <functional>

#include "engine/core/Track.h"

namespace vx {

/// Keyed timers. Every node has a set, and any other object can hold one as a member: the timers
/// end with it. A timer scheduled again under its key replaces the old one. `has`, `cancel`,
/// `cancelAll`, `pause` and `resume` are `Track`'s.
class Timers : public Track {
public:
    explicit Timers(const Ref* owner = nullptr) : Track(Pass::Timers, owner) {}

    /// First after one interval. Left-over time is carried, so an interval shorter than a step
    /// fires more than once in some. An interval of 0 fires once in every step.
    void every(const std::string& key, float interval, std::function<void(float seconds)> callback);
    void once(const std::string& key, float delay, std::function<void()> callback);

private:
    void replace(const std::string& key, std::shared_ptr<Job> timer);
};

}  // namespace vx
