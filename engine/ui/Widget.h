#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace vx {

enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// An element of a layout; on its own, a panel that holds others. It is anchored in its middle. It
/// takes touches only while it and its ancestors are visible and enabled, and swallows those.
class Widget : public Node {
public:
    /// `Ended` is a release on the widget, `Cancelled` any other end of the touch.
    using TouchCallback = std::function<void(Widget* sender, TouchEvent event)>;

    static Widget* create() { return make<Widget>(); }

    /// Disabling changes no look.
    void setEnabled(bool enabled);
    bool isEnabled() const;
    /// On at first for buttons, check boxes and scroll views alone.
    void setTouchEnabled(bool enabled);
    void setTouchCallback(TouchCallback callback);
};

}  // namespace vx
