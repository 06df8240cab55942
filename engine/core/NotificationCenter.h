#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/Signal.h"

namespace vx {

/// Named messages, each with an optional object, delivered at once to whoever observes the name.
class NotificationCenter {
public:
    using Observer = std::function<void(const std::any& object)>;

    [[nodiscard]] Subscription observe(const std::string& name, Observer observer);
    void post(const std::string& name, const std::any& object = {}) const;

private:
    std::map<std::string, Signal<const std::any&>> signals;
};

/// What screens tell each other.
NotificationCenter& notifications();

/// Custom events with user data, under names of their own.
NotificationCenter& customEvents();

}  // namespace vx
