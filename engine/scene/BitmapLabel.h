#pragma once

#include "engine/scene/Node.h"

namespace vx {

/// Text in a bitmap font, each line centred. It is anchored in its middle and has the text's size.
class BitmapLabel : public Node {
public:
    /// Null when the font is missing.
    static BitmapLabel* create(const std::string& fontFile, const std::string& text);

    const std::string& getText() const;
    void setText(const std::string& text);
};

}  // namespace vx
