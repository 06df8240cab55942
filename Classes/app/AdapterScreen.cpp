/*
 * Turns coordinates measured from the design box or a screen edge into positions, and puts nodes
 * there or beside one another. setUpScreenAdapter has to run first: it computes the offset and
 * design size that placeX, placeY and _G_GetDesignCenter read from the singleton.
 */
#include "Classes/app/AdapterScreen.h"

#include <algorithm>

#include "engine/render/View.h"

using namespace vx;

void AdapterScreen::setUpScreenAdapter(float width, float height) {
    designSize = {width, height};
    const Size frame = view().getFrameSize();
    // The smaller ratio keeps both sides of the box on screen. A 640 by 960 box in a 1080 by 1920
    // frame has ratios 1.6875 and 2, so the resolution becomes 640 by about 1137.8; a window of
    // that size gives an offset of about (0, 88.9).
    const double pixelsPerPoint =
        std::min(double{frame.width} / width, double{frame.height} / height);
    view().setDesignResolution({static_cast<float>(frame.width / pixelsPerPoint),
                                static_cast<float>(frame.height / pixelsPerPoint)});
    offset = view().getWindowSize().center() - designSize.center();
}

void AdapterScreen::setExactPosition(Node* node, float x, float y, Vec2 anchor, BorderType borderX,
                                     BorderType borderY) const {
    node->setAnchor(anchor);
    _G_SetPosition(node, x, y, borderX, borderY);
}

Vec2 AdapterScreen::setPositionByNode(Node* node, const Node* reference, float margin,
                                      kRelativeLocationType location) const {
    const Vec2 anchor = reference->getAnchor();
    const Vec2 rest = Vec2{1, 1} - anchor;
    const Size own = node->getContentSize();
    const Size other = reference->getContentSize();
    // Distances between the two anchors, for left or below and for right or above. With anchors at
    // the left, widths 40 (node) and 100 (reference) and margin 10, before.x is 0 + 40 + 10 = 50
    // and after.x is 100 + 0 + 10 = 110.
    const Vec2 before = other.at(anchor) + own.at(rest) + Vec2{margin, margin};
    const Vec2 after = other.at(rest) + own.at(anchor) + Vec2{margin, margin};

    Vec2 position = reference->getPosition();
    // Only one axis moves; the other keeps the reference's coordinate. Without a known bit the
    // node goes to (0, 0).
    if (location & LOCATION_LEFT)
        position.x -= before.x;
    else if (location & LOCATION_ABOVE)
        position.y += after.y;
    else if (location & LOCATION_RIGHT)
        position.x += after.x;
    else if (location & LOCATION_BELOW)
        position.y -= before.y;
    else
        position = {};
    node->setPosition(position);
    return position;
}

Vec2 AdapterScreen::getCenterFromNode(const Node* node, int dx, int dy) const {
    return _G_GetCenterOfNode(node, dx, dy);
}

namespace {

// From the right edge x counts inward, hence the minus. Top and bottom bits have no effect here,
// and x comes back unchanged.
float placeX(float x, BorderType border) {
    if (border & BORDER_DESIGN) return AdapterScreen::getInstance()->offset.x + x;
    if (border & BORDER_LEFT) return view().getVisibleRect().minX() + x;
    if (border & BORDER_RIGHT) return view().getVisibleRect().maxX() - x;
    return x;
}

float placeY(float y, BorderType border) {
    if (border & BORDER_DESIGN) return AdapterScreen::getInstance()->offset.y + y;
    if (border & BORDER_BOTTOM) return view().getVisibleRect().minY() + y;
    if (border & BORDER_TOP) return view().getVisibleRect().maxY() - y;
    return y;
}

}  // namespace

Vec2 _G_GetPosition(float x, float y, BorderType borderX, BorderType borderY) {
    return {placeX(x, borderX), placeY(y, borderY)};
}

void _G_SetPosition(Node* node, float x, float y, BorderType borderX, BorderType borderY) {
    if (node) node->setPosition(_G_GetPosition(x, y, borderX, borderY));
}

Vec2 _G_GetDesignCenter() {
    const AdapterScreen* screen = AdapterScreen::getInstance();
    return screen->offset + screen->designSize.center();
}

Vec2 _G_GetCenterOfNode(const Node* node, int dx, int dy) {
    return node->getContentSize().center() + Vec2{static_cast<float>(dx), static_cast<float>(dy)};
}
