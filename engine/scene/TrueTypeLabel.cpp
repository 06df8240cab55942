/*
 * Lays text out as soon as it or its font size changes, so that the content size is right at once,
 * but paints it only when a draw needs the picture. `takePrepared` can supply both from the text
 * cache, and is asked at layout and again when a draw finds no texture.
 */
#include "engine/scene/TrueTypeLabel.h"

#include "engine/assets/FontCache.h"
#include "engine/assets/TextCache.h"
#include "engine/core/Trace.h"
#include "engine/render/Renderer.h"

namespace vx {

TrueTypeLabel::TrueTypeLabel(TrueTypeFont& font, TextStyle style, std::string text)
    : font(&font), style(std::move(style)), shownText(std::move(text)) {
    Node::setAnchor(anchor::MIDDLE);
    layOut();
}

TrueTypeLabel* TrueTypeLabel::create(const TextStyle& style, const std::string& text) {
    TrueTypeFont* font = fonts().loadTrueType(style.fontFile);
    return font ? make<TrueTypeLabel>(*font, style, text) : nullptr;
}

void TrueTypeLabel::setText(const std::string& text) {
    if (text == shownText) return;
    shownText = text;
    layOut();
}

void TrueTypeLabel::prepare(const std::string& text) const {
    if (text != shownText) texts().prepare(style, text);
}

void TrueTypeLabel::setFontSize(float size) {
    if (size == style.fontSize) return;
    style.fontSize = size;
    layOut();
}

// On false, block and texture stay as they were, which lets `draw` paint from the block it already
// has.
bool TrueTypeLabel::takePrepared() {
    std::optional<TextCache::Text> prepared = texts().take(style, shownText);
    if (!prepared) return false;
    block = std::move(prepared->block);
    texture = std::move(prepared->texture);
    return true;
}

void TrueTypeLabel::layOut() {
    if (!takePrepared()) {
        const TraceZone zone([&] { return "lay out " + shownText; });
        block = font->layOut(shownText, style);
        // The old picture shows the old text or size; without it the next visible draw makes a new
        // one.
        texture = nullptr;
    }
    setContentSize(block.getSize());
}

void TrueTypeLabel::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    const Rect box{{}, block.getSize()};
    if (!texture) {
        // Nothing is painted for a label that is transparent, empty or out of view; a later draw
        // tries again.
        if (alpha <= 0 || box.size.area() <= 0 || !renderer.shows(toWorld.apply(box))) return;
        // The same layout as the label's own, which it painted on the way.
        if (!takePrepared()) {
            const TraceZone zone([&] { return "paint " + shownText; });
            texture = Texture::create(font->paint(block, style));
        }
    }
    renderer.draw(*texture, toWorld, {.place = box}, {.alpha = alpha});
}

}  // namespace vx
