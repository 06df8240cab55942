/*
 * Gives the edges, corners and middle of the visible area in world coordinates. Every helper asks
 * the view again and nothing is kept, so a changed view shows in the next call.
 */
#pragma once

#include "engine/render/View.h"

/// The part of the world that the screen shows.
class VisibleRect {
public:
    static vx::Rect getVisibleRect() { return vx::view().getVisibleRect(); }
    static vx::Size visibleSize() { return getVisibleRect().size; }

    static vx::Vec2 center() { return getVisibleRect().center(); }
    static vx::Vec2 left() { return getVisibleRect().at(vx::anchor::LEFT); }
    static vx::Vec2 right() { return getVisibleRect().at(vx::anchor::RIGHT); }
    static vx::Vec2 top() { return getVisibleRect().at(vx::anchor::TOP); }
    static vx::Vec2 bottom() { return getVisibleRect().at(vx::anchor::BOTTOM); }
    // The fractions count from the lower left corner: x 0 is the left edge and y 1 the top.
    static vx::Vec2 leftTop() { return getVisibleRect().at({0, 1}); }
    static vx::Vec2 rightTop() { return getVisibleRect().at({1, 1}); }
    static vx::Vec2 leftBottom() { return getVisibleRect().at(vx::anchor::BOTTOM_LEFT); }
    static vx::Vec2 rightBottom() { return getVisibleRect().at(vx::anchor::BOTTOM_RIGHT); }
};
