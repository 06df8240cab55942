#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vx {

/// Keeps a handler connected for as long as it is held. Assign `{}` to disconnect.
using Subscription = std::shared_ptr<void>;

/// Calls its handlers in the order in which they were connected. A handler may connect and
/// disconnect handlers, itself included.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription connect(Handler handler) {
        std::erase_if(handlers, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Handler>(std::move(handler));
        handlers.push_back(held);
        return held;
    }

    void emit(Args... args) const {
        for (const auto& entry : std::vector(handlers)) {
            if (const auto handler = entry.lock()) (*handler)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers;
};

}  // namespace vx
