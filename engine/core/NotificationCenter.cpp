/*
 * Keeps one signal per observed name and forwards each post to it, with two separate process-wide
 * centers.
 */
#include "engine/core/NotificationCenter.h"

#include "engine/core/Immortal.h"

namespace vx {

Subscription NotificationCenter::observe(const std::string& name, Observer observer) {
    return signals[name].connect(std::move(observer));
}

void NotificationCenter::post(const std::string& name, const std::any& object) const {
    // Looks up with `find`, as `[]` would add an entry for a name nobody has observed.
    if (const auto found = signals.find(name); found != signals.end()) found->second.emit(object);
}

NotificationCenter& notifications() {
    static Immortal<NotificationCenter> center;
    return *center;
}

NotificationCenter& customEvents() {
    static Immortal<NotificationCenter> center;
    return *center;
}

}  // namespace vx
