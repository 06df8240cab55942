#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace vx {

class ScrollView;

enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// An element of a layout; on its own, a panel that holds others. It is anchored in its middle. It
/// takes touches only while it and its ancestors are visible and enabled, and swallows those.
class Widget : public Node {
public:
    /// `Ended` is a release on the widget, `Cancelled` any other end of the touch.
    using TouchCallback = std::function<void(Widget* sender, TouchEvent event)>;

    Widget();
    static Widget* create() { return make<Widget>(); }

    /// Disabling changes no look.
    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }
    /// On at first for buttons, check boxes and scroll views alone.
    void setTouchEnabled(bool value);
    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchCallback(TouchCallback callback) { touchCallback = std::move(callback); }

    /// Whether a finger that came down on it is still on it.
    bool isPressed() const;

    /// From then on the size no longer follows its picture or text.
    void setContentSize(Size size) override;
    void onExit() override;

protected:
    /// The picture or text that it draws, under its children. That node is not one of them, and
    /// lies with its anchor point on the same point of the widget.
    virtual Node* getLook() const { return nullptr; }
    /// Takes the size of what it shows, unless it was given one.
    void adoptSize(Size size);
    /// A release on the widget, before `Ended` is reported.
    virtual void onTap() {}
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

private:
    bool reacts() const;
    bool isClippedAt(Vec2 point) const;
    bool isNear(Vec2 point) const;
    ScrollView* findScrollView();
    bool beginPress(Touch& touch);
    void movePress();
    void endPress(bool released);
    void report(TouchEvent event);

    TouchCallback touchCallback;
    RefPtr<TouchListener> listener;
    RefPtr<Touch> press;
    WeakPtr<ScrollView> scrollView;  ///< The one that the last touch may drag.
    bool enabled = true;
    bool touchEnabled = false;
    bool sizeIsGiven = false;
};

}  // namespace vx
