#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace vx {

struct TextStyle {
    enum class Align { Left, Center, Right };

    std::string fontFile;
    float fontSize = 24;
    Color color = WHITE;
    Align align = Align::Center;
    float wrapWidth = 0;  ///< 0 breaks lines only where the text does.
    float outline = 0;
    Color outlineColor = BLACK;
};

/// Text in a TrueType font. It is anchored in its middle and has the text's size.
class TrueTypeLabel : public Node {
public:
    /// Null when the font is missing.
    static TrueTypeLabel* create(const TextStyle& style, const std::string& text);

    const std::string& getText() const;
    void setText(const std::string& text);
    void setFontSize(float size);
};

}  // namespace vx
