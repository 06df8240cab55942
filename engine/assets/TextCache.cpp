#include "engine/assets/TextCache.h"

#include <memory>

#include "engine/assets/FontCache.h"
#include "engine/assets/Loader.h"
#include "engine/core/Immortal.h"
#include "engine/core/Text.h"

namespace vx {
namespace {

std::string keyOf(const TextStyle& style, const std::string& text) {
    const auto packed = [](Color color) {
        return static_cast<unsigned>(color.r) << 24 | static_cast<unsigned>(color.g) << 16 |
               static_cast<unsigned>(color.b) << 8 | color.a;
    };
    return format("%g %g %g %08x %08x %d ", style.fontSize, style.wrapWidth, style.outline,
                  packed(style.color), packed(style.outlineColor), static_cast<int>(style.align)) +
           style.fontFile + '\n' + text;
}

}  // namespace

void TextCache::prepare(const TextStyle& style, const std::string& text) {
    const std::string key = keyOf(style, text);
    if (ready.contains(key) || coming.contains(key)) return;
    TrueTypeFont* font = fonts().loadTrueType(style.fontFile);
    if (!font) return;
    coming.emplace(key, font);

    struct Painted {
        TextBlock block;
        std::optional<Texture::Pixels> pixels;
    };
    const auto painted = std::make_shared<Painted>();
    loader().run(
        nullptr,
        [font, style, text, painted] {
            PaintedText done = font->layOutAndPaintAside(text, style);
            painted->block = std::move(done.block);
            painted->pixels.emplace(std::move(done.image));
        },
        [this, key, painted] {
            coming.erase(key);
            const bool isBlank = painted->block.getSize().area() <= 0;
            ready[key] = {painted->block, isBlank ? nullptr : Texture::create(*painted->pixels)};
        });
}

const TextCache::Text* TextCache::find(const TextStyle& style, const std::string& text) const {
    if (ready.empty()) return nullptr;
    const auto found = ready.find(keyOf(style, text));
    return found == ready.end() ? nullptr : &found->second;
}

std::optional<TextCache::Text> TextCache::take(const TextStyle& style, const std::string& text) {
    if (ready.empty()) return std::nullopt;
    const auto found = ready.find(keyOf(style, text));
    if (found == ready.end()) return std::nullopt;
    Text taken = std::move(found->second);
    ready.erase(found);
    return taken;
}

void TextCache::removeUnused() {
    ready.clear();
}

TextCache& texts() {
    static Immortal<TextCache> instance;
    return *instance;
}

}  // namespace vx
