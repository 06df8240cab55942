/*
 * Scrolls an inner area behind a clipped window. A press on the view or on a widget inside it
 * calls grab, which starts a timer. Finger moves then go through follow, while the timer measures
 * the speed, glides on after the release, fades the bars and at last halts itself. Both move the
 * inner area through scrollTo, which keeps the place in range.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace vx {
namespace {

const char* const GLIDE_KEY = "ScrollView::glide";
constexpr float BAR_FADE_SECONDS = 0.4f;

}  // namespace

ScrollView::ScrollView() {
    setTouchEnabled(true);
    inner->setAnchor(anchor::BOTTOM_LEFT);
    addChild(inner);
}

void ScrollView::setInnerSize(Size size) {
    const Size window = getContentSize();
    // At least as large as the window, so the range is never negative and the clamps in scrollTo
    // stay valid.
    inner->setContentSize(
        {std::max(size.width, window.width), std::max(size.height, window.height)});
    scrollTo(scrolled);
}

void ScrollView::setContentSize(Size size) {
    Widget::setContentSize(size);
    // A larger window may have to enlarge the inner area, and the old place may now be out of
    // range.
    setInnerSize(getInnerSize());
}

void ScrollView::onExit() {
    halt();
    Widget::onExit();
}

Vec2 ScrollView::getRange() const {
    return getInnerSize().at({1, 1}) - getContentSize().at({1, 1});
}

void ScrollView::scrollTo(Vec2 place) {
    const Vec2 range = getRange();
    // A window 400 high on an area 1000 high has a range of 600. At y 0 the area lies at -600, its
    // top level with the window's; at y 600 it lies at 0 and shows its bottom.
    scrolled = {std::clamp(place.x, -range.x, 0.0f), std::clamp(place.y, 0.0f, range.y)};
    inner->setPosition({scrolled.x, scrolled.y - range.y});
}

void ScrollView::grab(Touch& touch) {
    halt();
    finger = &touch;
    fingerBefore = toLocal(touch.getLocation());
    scrolledBefore = scrolled;
    getTimers().every(GLIDE_KEY, 0, [this](float seconds) { glide(seconds); });
}

bool ScrollView::follow() {
    // Less than this is a wobble, and leaves a press alone.
    constexpr float DRAG_DISTANCE = 24;
    if (!finger) return false;
    const Vec2 point = toLocal(finger->getLocation());
    const Vec2 range = getRange();
    // An axis with no room to scroll counts as no movement, so a sideways swipe on a vertical list
    // does not start a drag.
    const Vec2 way{range.x > 0 ? point.x - fingerBefore.x : 0,
                   range.y > 0 ? point.y - fingerBefore.y : 0};
    // fingerBefore stays put here, so small moves add up: 10 and then 15 more make 25, which
    // starts the drag and scrolls by all 25.
    if (!dragging && way.length() < DRAG_DISTANCE) return false;
    dragging = true;
    fingerBefore = point;
    scrollTo(scrolled + way);
    return true;
}

void ScrollView::glide(float seconds) {
    constexpr float NEWEST_SPEED_WEIGHT = 0.4f;
    constexpr float SPEED_KEPT_EACH_STEP = 0.93f;
    constexpr float SLOWEST = 10;

    // The view is not called on release. It notices here that the current touch is no longer the
    // one it grabbed.
    if (finger != input().getTouch()) finger = nullptr;
    if (!finger) scrollTo(scrolled + velocity * seconds);
    // Taken from how far the place really moved, so a glide held by the edge of its range measures
    // 0 there and stops.
    const Vec2 measured = (scrolled - std::exchange(scrolledBefore, scrolled)) / seconds;
    velocity =
        finger ? lerp(velocity, measured, NEWEST_SPEED_WEIGHT) : measured * SPEED_KEPT_EACH_STEP;
    if (velocity.length() < SLOWEST) velocity = {};

    const bool scrolling = (finger && dragging) || velocity != Vec2{};
    barSecondsLeft = scrolling ? BAR_FADE_SECONDS : barSecondsLeft - seconds;
    if (!finger && barSecondsLeft <= 0) halt();
}

void ScrollView::halt() {
    getTimers().cancel(GLIDE_KEY);
    finger = nullptr;
    dragging = false;
    velocity = {};
    barSecondsLeft = 0;
}

void ScrollView::visit(Renderer& renderer, const Affine& parentTransform, float parentOpacity) {
    const Affine toWorld = parentTransform * getLocalTransform();
    renderer.pushScissor(toWorld.apply(getContentBox()));
    Widget::visit(renderer, parentTransform, parentOpacity);
    if (barEnabled && barSecondsLeft > 0)
        drawBars(renderer, toWorld, parentOpacity * barSecondsLeft / BAR_FADE_SECONDS);
    renderer.popScissor();
}

void ScrollView::drawBars(Renderer& renderer, const Affine& toWorld, float alpha) const {
    constexpr float THICKNESS = 6;
    constexpr float BAR_ALPHA = 0.35f;
    const Size window = getContentSize();
    const Vec2 range = getRange();
    const auto drawBar = [&](const Rect& bar) {
        renderer.fill(toWorld, bar, BLACK, alpha * BAR_ALPHA);
    };

    if (range.x > 0) {
        // A window of 400 on an area of 1000 gives a share of 0.4, and so a bar 160 long.
        const float share = window.width / getInnerSize().width;
        drawBar({{-scrolled.x * share, 0}, {window.width * share, THICKNESS}});
    }
    if (range.y > 0) {
        const float share = window.height / getInnerSize().height;
        drawBar({{window.width - THICKNESS, (range.y - scrolled.y) * share},
                 {THICKNESS, window.height * share}});
    }
}

}  // namespace vx
