#pragma once

#include "engine/scene/TrueTypeLabel.h"
#include "engine/ui/Widget.h"

namespace vx {

/// A widget that shows text in a TrueType font.
class TextWidget : public Widget {
public:
    explicit TextWidget(TrueTypeLabel& label);

    const std::string& getText() const { return label->getText(); }
    void setText(const std::string& text);
    void prepareText(const std::string& text) const { label->prepare(text); }
    void setFontSize(float size);

protected:
    Node* getLook() const override { return label; }

private:
    RefPtr<TrueTypeLabel> label;
};

}  // namespace vx
