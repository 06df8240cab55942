#pragma once

#include "engine/ui/Widget.h"

namespace vx {

/// A window on a larger inner area, which follows a drag and glides on after it. A drag cancels the
/// press on a button inside. The layout's widgets are children of the inner area, itself a widget.
class ScrollView : public Widget {
public:
    ScrollView();

    Widget* getInnerArea() const { return inner; }
    Size getInnerSize() const { return inner->getContentSize(); }
    /// Never smaller than the window. What is at the window's top left stays there if it can.
    void setInnerSize(Size size);
    /// The thin bar that shows the place while it scrolls; on at first.
    void setScrollBarEnabled(bool value) { barEnabled = value; }

    void setContentSize(Size size) override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentTransform, float parentOpacity) override;

private:
    friend class Widget;

    /// A finger has come down on the view or on a widget in it.
    void grab(Touch& touch);
    /// That finger has moved. True once it is dragging.
    bool follow();
    void glide(float seconds);
    void halt();
    void scrollTo(Vec2 place);
    /// How far it can scroll along each axis.
    Vec2 getRange() const;
    void drawBars(Renderer& renderer, const Affine& toWorld, float alpha) const;

    RefPtr<Widget> inner = Widget::create();
    RefPtr<Touch> finger;
    Vec2 fingerBefore;  ///< In the view's own space.
    Vec2 scrolled;      ///< From the start: x runs from 0 down, and y from 0 up.
    Vec2 scrolledBefore;
    Vec2 velocity;
    float barSecondsLeft = 0;
    bool dragging = false;
    bool barEnabled = true;
};

}  // namespace vx
