#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace vx {

class Node;

/// Hears events on behalf of a node, which owns it: see `Node::addListener`.
class Listener : public Ref {
public:
    /// Takes it off its node. It hears nothing more, not even the end of a touch it has claimed.
    void remove();
    /// Whether it is on a node that is on stage and whose listeners are not paused.
    bool isActive() const;

private:
    friend class Node;
    Node* node = nullptr;
};

/// Hears the touch. Listeners are asked from the topmost drawn node down, visible or not and
/// wherever the touch lies: `onBegan` decides.
class TouchListener : public Listener {
public:
    /// Whether a touch that it claims is kept from the listeners below.
    enum class Swallow { No, Yes };

    explicit TouchListener(Swallow swallow) : swallow(swallow) {}

    Swallow swallow;
    /// True claims the touch; only then do the other three hear of it. All may be left empty.
    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    std::function<void(Touch&)> onCancelled;
};

}  // namespace vx
