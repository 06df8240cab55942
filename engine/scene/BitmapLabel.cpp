/*
 * Lays text out as a list of placed glyph pictures and draws them from the label's top middle. The
 * layout is redone whenever the text changes: each line goes below the last, and the content size
 * grows to the widest line and the sum of the line heights.
 */
#include "engine/scene/BitmapLabel.h"

#include <algorithm>

#include "engine/assets/FontCache.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"

namespace vx {

BitmapLabel::BitmapLabel(BitmapFont& font, const std::string& text) : font(&font), shownText(text) {
    Node::setAnchor(anchor::MIDDLE);
    layOut();
}

BitmapLabel* BitmapLabel::create(const std::string& fontFile, const std::string& text) {
    BitmapFont* font = fonts().loadBitmap(fontFile);
    return font ? make<BitmapLabel>(*font, text) : nullptr;
}

void BitmapLabel::setText(const std::string& text) {
    if (text == shownText) return;
    shownText = text;
    layOut();
}

void BitmapLabel::layOut() {
    letters.clear();
    Size size;
    for (const std::string_view line : split(shownText, '\n')) {
        size.width = std::max(size.width, addLine(line, -size.height));
        size.height += font->getLineHeight();
    }
    setContentSize(size);
}

float BitmapLabel::addLine(std::string_view line, float top) {
    const std::size_t first = letters.size();
    float pen = 0;
    float width = 0;
    while (!line.empty()) {
        const std::string_view character = firstCharacter(line);
        line.remove_prefix(character.size());
        const BitmapFont::Glyph* glyph = font->find(character);
        // A character that the font lacks takes no room.
        if (!glyph) continue;
        const Size size = glyph->frame->getSize();
        letters.push_back({glyph->frame, {pen, top - size.height}});
        // Each glyph overwrites this, so only the last one's overhang counts: two advances of 10
        // with a last picture 14 wide give 24, and the line's letters then move 12 to the left.
        width = pen + std::max(size.width, glyph->advance);
        pen += glyph->advance;
    }
    for (Letter& letter : std::span(letters).subspan(first)) letter.position.x -= width / 2;
    return width;
}

void BitmapLabel::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    if (!renderer.isRasterising()) return;
    const Vec2 top = getContentSize().at(anchor::TOP);
    for (const Letter& letter : letters) {
        const Affine toLabel{.origin = top + letter.position};
        letter.frame->draw(renderer, toWorld * toLabel, {.alpha = alpha});
    }
}

}  // namespace vx
