/*
 * Forwards text and font size to a TrueType label and offers its new size to the widget. Without a
 * label a new text is only stored, and the other calls do nothing.
 */
#include "engine/ui/TextWidget.h"

namespace vx {

TextWidget::TextWidget(TrueTypeLabel& label) : label(&label) {
    adoptSize(label.getContentSize());
}

TextWidget::TextWidget(std::string text) : unshownText(std::move(text)) {}

void TextWidget::setText(const std::string& text) {
    if (!label) {
        unshownText = text;
        return;
    }
    label->setText(text);
    adoptSize(label->getContentSize());
}

void TextWidget::prepareText(const std::string& text) const {
    if (label) label->prepare(text);
}

void TextWidget::setFontSize(float size) {
    if (!label) return;
    label->setFontSize(size);
    adoptSize(label->getContentSize());
}

}  // namespace vx
