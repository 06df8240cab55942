#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace namespaceBQ {

/// Gives a kind of node a touch listener of its own.
template <std::derived_from<vx::Node> Base>
class Touchable : public Base {
public:
    using TouchHandler = std::function<void(vx::Touch&)>;

    /// `began` is asked about every touch, wherever it lies; one that it claims is swallowed.
    /// Calling this again adds a second listener.
    void setTouchEnable(std::function<bool(vx::Touch&)> began, TouchHandler moved = {},
                        TouchHandler ended = {}, TouchHandler cancelled = {}) {
        touchListener = this->listenToTouch(vx::TouchListener::Swallow::Yes, std::move(began));
        touchListener->onMoved = std::move(moved);
        touchListener->onEnded = std::move(ended);
        touchListener->onCancelled = std::move(cancelled);
    }

    /// Removes the listener that was added last.
    void disableTouch() {
        if (touchListener) touchListener->remove();
        touchListener = nullptr;
    }

private:
    vx::RefPtr<vx::TouchListener> touchListener;
};

}  // namespace namespaceBQ
