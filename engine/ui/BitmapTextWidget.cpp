/*
 * Passes text to a bitmap label and then offers the label's new size to the widget.
 */
#include "engine/ui/BitmapTextWidget.h"

namespace vx {

BitmapTextWidget::BitmapTextWidget(BitmapLabel& label) : label(&label) {
    adoptSize(label.getContentSize());
}

void BitmapTextWidget::setText(const std::string& text) {
    label->setText(text);
    adoptSize(label->getContentSize());
}

}  // namespace vx
