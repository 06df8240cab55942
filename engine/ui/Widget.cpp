/*
 * Turns touches into presses and draws a look under the widget's children. A press begins when the
 * widget reacts and the finger is on a part of it that no scroll view clips. It ends as a tap, or
 * as cancelled by a scroll drag, a finger too far off or a widget that has stopped reacting. The
 * held touch marks a press in progress.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"

namespace vx {

Widget::Widget() {
    Node::setAnchor(anchor::MIDDLE);
}

void Widget::setTouchEnabled(bool value) {
    touchEnabled = value;
    // The listener is made once and stays when touches are switched off; reacts then turns them
    // away.
    if (!touchEnabled || listener) return;
    listener = listenToTouch(TouchListener::Swallow::Yes,
                             [this](Touch& touch) { return beginPress(touch); });
    listener->onMoved = [this](Touch&) { movePress(); };
    listener->onEnded = [this](Touch&) { endPress(true); };
    listener->onCancelled = [this](Touch&) { endPress(false); };
}

bool Widget::isPressed() const {
    // Worked out afresh, because a paused widget does not hear the end of its touch.
    return press && press == input().getTouch() && reacts() && isNear(press->getLocation());
}

void Widget::setContentSize(Size size) {
    sizeIsGiven = true;
    Node::setContentSize(size);
}

void Widget::adoptSize(Size size) {
    if (!sizeIsGiven) Node::setContentSize(size);
}

void Widget::onExit() {
    // Forgets the press without reporting `Cancelled`.
    press = nullptr;
    Node::onExit();
}

void Widget::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    Node* look = getLook();
    if (!look) return;
    look->setPosition(getContentSize().at(look->getAnchor()));
    look->visit(renderer, toWorld, alpha);
}

bool Widget::reacts() const {
    for (const Node* node = this; node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (!node->isVisible() || (widget && !widget->enabled)) return false;
    }
    return touchEnabled && isListening();
}

bool Widget::isClippedAt(Vec2 point) const {
    // Clipping affects only the drawing, so a widget scrolled out of its window has to be refused
    // here.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (dynamic_cast<const ScrollView*>(node) && !node->containsWorldPoint(point)) return true;
    }
    return false;
}

bool Widget::isNear(Vec2 point) const {
    // A small child's finger wobbles, and often leaves the screen a little beside the widget.
    constexpr float TOLERANCE = 36;
    const Vec2 local = toLocal(point);
    const Size size = getContentSize();
    // The nearest point is found in the widget's own space but its distance is measured in world
    // units, so the widget's scale does not change the tolerance.
    const Vec2 nearest{std::clamp(local.x, 0.0f, size.width),
                       std::clamp(local.y, 0.0f, size.height)};
    return (toWorld(nearest) - point).length() <= TOLERANCE;
}

ScrollView* Widget::findScrollView() {
    // Starts at the widget itself, so a scroll view pressed on its empty part finds itself. Of
    // nested views the innermost wins.
    for (Node* node = this; node; node = node->getParent()) {
        auto* view = dynamic_cast<ScrollView*>(node);
        if (view && view->isTouchEnabled()) return view;
    }
    return nullptr;
}

bool Widget::beginPress(Touch& touch) {
    const Vec2 point = touch.getLocation();
    if (!reacts() || !containsWorldPoint(point) || isClippedAt(point)) return false;
    press = &touch;
    scrollView = findScrollView();
    if (scrollView) scrollView->grab(touch);
    report(TouchEvent::Began);
    return true;
}

void Widget::movePress() {
    // The first move of a drag cancels the press. Later ones still scroll, but endPress then finds
    // no press and returns.
    if (scrollView && scrollView->follow()) return endPress(false);
    if (press && reacts()) report(TouchEvent::Moved);
}

void Widget::endPress(bool released) {
    // Cleared before any callback runs, so isPressed is already false there and a second end does
    // nothing.
    const RefPtr<Touch> touch = std::exchange(press, nullptr);
    if (!touch) return;
    if (!released || !reacts() || !isNear(touch->getLocation()))
        return report(TouchEvent::Cancelled);
    onTap();
    report(TouchEvent::Ended);
}

void Widget::report(TouchEvent event) {
    // A copy: the callback may replace itself.
    if (const TouchCallback callback = touchCallback) callback(this, event);
}

}  // namespace vx
