#pragma once

#include "engine/ui/Widget.h"

namespace vx {

/// A widget that shows text in a TrueType font.
class TextWidget : public Widget {
public:
    const std::string& getText() const;
    void setText(const std::string& text);
    void setFontSize(float size);
};

}  // namespace vx
