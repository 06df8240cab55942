#include "engine/ui/TextWidget.h"

namespace vx {

TextWidget::TextWidget(TrueTypeLabel& label) : label(&label) {
    adoptSize(label.getContentSize());
}

void TextWidget::setText(const std::string& text) {
    label->setText(text);
    adoptSize(label->getContentSize());
}

void TextWidget::setFontSize(float size) {
    label->setFontSize(size);
    adoptSize(label->getContentSize());
}

}  // namespace vx
