#pragma once

#include "engine/assets/BitmapFont.h"
#include "engine/scene/Node.h"

namespace vx {

/// Text in a bitmap font, each line centred. It is anchored in its middle and has the text's size.
class BitmapLabel : public Node {
public:
    BitmapLabel(BitmapFont& font, const std::string& text);
    /// Null when the font is missing.
    static BitmapLabel* create(const std::string& fontFile, const std::string& text);

    const std::string& getText() const { return shownText; }
    void setText(const std::string& text);

protected:
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

private:
    struct Letter {
        const SpriteFrame* frame;
        Vec2 position;  ///< From the middle of the label's top edge.
    };

    void layOut();
    /// Returns the line's width.
    float addLine(std::string_view line, float top);

    RefPtr<BitmapFont> font;
    std::string shownText;
    std::vector<Letter> letters;
};

}  // namespace vx
