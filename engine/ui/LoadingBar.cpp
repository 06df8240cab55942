/*
 * Draws the inherited picture through a scissor that covers only the filled share of the widget.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace vx {

void LoadingBar::setPercent(float value) {
    percent = value > 0 ? std::min(value, FULL) : 0;
}

void LoadingBar::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    const Size size = getContentSize();
    // At 25 percent, a bar 200 wide shows its first 50 units.
    renderer.pushScissor(toWorld.apply(Rect{{}, {size.width * percent / FULL, size.height}}));
    ImageView::draw(renderer, toWorld, alpha);
    renderer.popScissor();
}

}  // namespace vx
