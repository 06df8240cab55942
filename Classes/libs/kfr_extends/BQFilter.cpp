/*
 * Shows a content sprite through a stencil that slides over the screen, and tests the stencil
 * against named rectangles. The factories that take names load two sprites and end in the same
 * init, which builds the clipping node in the middle of the screen and works out how far the
 * stencil may go. From then on move drives everything: it clamps the stencil, takes the effect
 * along and, when enabled, runs checkOverlap. That compares areas with maxArea, which starts as
 * the stencil's and grows with larger targets.
 */
#include "Classes/libs/kfr_extends/BQFilter.h"

#include <algorithm>

#include "Classes/app/VisibleRect.h"
#include "Classes/libs/CallIfSet.h"
#include "Classes/libs/kfr_extends/ClampPoint.h"

using namespace vx;

namespace namespaceBQ {

BQFilter* BQFilter::create(Sprite* stencil, Sprite* content) {
    return vx::create<BQFilter>(stencil, content);
}

BQFilter* BQFilter::createWithPath(const std::string& stencilFile, const std::string& contentFile) {
    return createWith<BQFilter>(
        [&](BQFilter& filter) { return filter.initWithPath(stencilFile, contentFile); });
}

BQFilter* BQFilter::createWithFrameName(const std::string& stencilFrame,
                                        const std::string& contentFrame) {
    return createWith<BQFilter>(
        [&](BQFilter& filter) { return filter.initWithFrameName(stencilFrame, contentFrame); });
}

bool BQFilter::initWithPath(const std::string& stencilFile, const std::string& contentFile) {
    return init(Sprite::create(stencilFile), Sprite::create(contentFile));
}

bool BQFilter::initWithFrameName(const std::string& stencilFrame, const std::string& contentFrame) {
    return init(Sprite::createWithFrameName(stencilFrame),
                Sprite::createWithFrameName(contentFrame));
}

bool BQFilter::init(Sprite* stencilSprite, Sprite* contentSprite) {
    if (!stencilSprite || !contentSprite) return false;
    stencil = stencilSprite;
    content = contentSprite;
    clippingNode = ClippingNode::create(stencil);
    clippingNode->setPosition(VisibleRect::center());
    clippingNode->setContentSize(content->getContentSize());
    clippingNode->addChild(content, 0);
    addChild(clippingNode, 0);

    // The stencil's position is an offset from the middle of the screen, where the clipping node
    // lies. On a screen 1000 wide, a stencil 200 wide may go from -400 to 400.
    maxPosition = VisibleRect::visibleSize().center() - stencil->getContentSize().center();
    minPosition = -maxPosition;
    maxArea = std::max(maxArea, stencil->getBoundingBox().size.area());
    return true;
}

void BQFilter::addFilterEffect(Sprite* effect) {
    constexpr int EFFECT_Z = 10;
    if (!effect) return;
    filterEffect = effect;
    clippingNode->addChild(effect, EFFECT_Z);
}

void BQFilter::move(Vec2 delta) {
    const Vec2 from = stencil->getPosition();
    const Vec2 to = clampPoint(from + delta, minPosition, maxPosition);
    stencil->setPosition(to);
    // The effect takes the clamped step and not delta, so it stops at the edge together with the
    // stencil.
    if (filterEffect) filterEffect->moveBy(to - from);
    if (overlapEnable) checkOverlap();
}

void BQFilter::addCheckRect(const std::string& name, const Rect& rect) {
    if (checkRects.emplace(name, rect).second) maxArea = std::max(maxArea, rect.size.area());
}

void BQFilter::addCheckObject(const std::string& name, const Node* node) {
    addCheckRect(name, {node->toWorld({}), node->getBoundingBox().size});
}

void BQFilter::checkOverlap() {
    // Without it, rounding would decide about a window that lies inside the largest target.
    constexpr float ROUNDING = 1.00001f;
    const Rect box = stencil->getBoundingBox();
    // The box is in the clipping node's coordinates but the targets are in the world's, so its
    // origin is converted first.
    const Rect window{clippingNode->toWorld(box.origin), box.size};
    // The loop ends with its first report, so a callback that changes checkRects cannot disturb
    // the iteration.
    for (const auto& [name, target] : checkRects) {
        // At a rate of 1 the factor is 1. With a maxArea of 10000, a window of 100 by 100 and a
        // target of 50 by 50 inside it, the union is 10000 and counts; a target that sticks out by
        // 10 makes it 11000, which does not.
        if (target.united(window).size.area() > maxArea * (2 - overlapRate) * ROUNDING) continue;
        // A copy of the name: the callback may remove its target.
        return callIfSet(overlapCallback, std::string(name), window);
    }
}

}  // namespace namespaceBQ
