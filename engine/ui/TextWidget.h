#pragma once

#include "engine/scene/TrueTypeLabel.h"
#include "engine/ui/Widget.h"

namespace vx {

/// A widget that shows text in a TrueType font.
class TextWidget : public Widget {
public:
    explicit TextWidget(TrueTypeLabel& label);
    /// For a text whose font is missing: it keeps the text, for those who read it, and shows none,
    /// so that the widgets around it still work.
    explicit TextWidget(std::string text);

    const std::string& getText() const { return label ? label->getText() : unshownText; }
    void setText(const std::string& text);
    void prepareText(const std::string& text) const;
    void setFontSize(float size);

protected:
    Node* getLook() const override { return label; }

private:
    RefPtr<TrueTypeLabel> label;  ///< Null without a font.
    std::string unshownText;
};

}  // namespace vx
