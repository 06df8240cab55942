/*
 * Shows a frame through a nine-slice picture. A change of frame, borders, stretching or widget
 * size ends in the same refit, which works out the picture's size and middle afresh.
 */
#include "engine/ui/ImageView.h"

#include <algorithm>

#include "engine/assets/FrameCache.h"

namespace vx {

bool ImageView::setFrameName(const std::string& frameName) {
    return setFrame(frames().get(frameName));
}

bool ImageView::setFrame(SpriteFrame* frame) {
    if (!picture->setFrame(frame)) return false;
    adoptSize(frame->getSize());
    fitPicture();
    return true;
}

void ImageView::setBorders(const Borders& value) {
    borders = value;
    fitPicture();
}

void ImageView::setStretched(bool value) {
    stretched = value;
    fitPicture();
}

void ImageView::setContentSize(Size size) {
    Widget::setContentSize(size);
    fitPicture();
}

void ImageView::fitPicture() {
    picture->setContentSize(stretched || !getFrame() ? getContentSize() : getFrame()->getSize());
    if (!borders || !getFrame()) return;
    const Size whole = getFrame()->getSize();
    // A frame 100 wide with borders of 30 and 20 gets a middle 50 wide. Borders wider than the
    // frame give 0, not a negative size.
    picture->setMiddle({{borders->left, borders->top},
                        {std::max(whole.width - borders->left - borders->right, 0.0f),
                         std::max(whole.height - borders->top - borders->bottom, 0.0f)}});
}

}  // namespace vx
