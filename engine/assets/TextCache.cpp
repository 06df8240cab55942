/*
 * Paints texts on a worker and keeps them by style and wording until a label takes them. A key is
 * in `coming` while its request lives, and moves to `ready` when the main thread has made the
 * texture. The two sets are touched on the main thread alone; the worker sees just the font and a
 * shared result.
 */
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
    // The text comes last, after a line break, so that its own spaces and digits cannot pass for
    // part of the style.
    return format("%g %g %g %08x %08x %d ", style.fontSize, style.wrapWidth, style.outline,
                  packed(style.color), packed(style.outlineColor), static_cast<int>(style.align)) +
           style.fontFile + '\n' + text;
}

}  // namespace

/// A text on its way, as its request holds it: with the font, which therefore stays while a
/// worker paints with it, and which the main thread lets go with the request.
class TextCache::Coming {
public:
    Coming(TextCache& cache, std::string key, RefPtr<TrueTypeFont> font)
        : cache(cache), key(std::move(key)), font(std::move(font)) {
        // `this->` matters: the parameter of that name has been moved from.
        this->cache.coming.insert(this->key);
    }
    Coming(const Coming&) = delete;
    Coming& operator=(const Coming&) = delete;
    ~Coming() { cache.coming.erase(key); }

    void arrive(const TextBlock& block, const Texture::Pixels& pixels) {
        // A blank text is stored too, with a null texture, so that it is found as ready and not
        // prepared again.
        const bool isBlank = block.getSize().area() <= 0;
        cache.ready[key] = {block, isBlank ? nullptr : Texture::create(pixels)};
    }

    TrueTypeFont& getFont() const { return *font; }

private:
    TextCache& cache;
    const std::string key;
    const RefPtr<TrueTypeFont> font;
};

void TextCache::prepare(const TextStyle& style, const std::string& text) {
    std::string key = keyOf(style, text);
    if (ready.contains(key) || coming.contains(key)) return;
    TrueTypeFont* font = fonts().loadTrueType(style.fontFile);
    if (!font) return;

    struct Painted {
        TextBlock block;
        std::optional<Texture::Pixels> pixels;
    };
    const auto painted = std::make_shared<Painted>();
    const auto onItsWay = std::make_shared<Coming>(*this, std::move(key), font);
    // The work gets a plain reference to the font, as it must not touch a `Ref`; `onItsWay`, held
    // by `done`, keeps the font alive meanwhile.
    loader().run(
        nullptr,
        [&font = onItsWay->getFont(), style, text, painted] {
            PaintedText done = font.layOutAndPaintAside(text, style);
            painted->block = std::move(done.block);
            painted->pixels.emplace(std::move(done.image));
        },
        [onItsWay, painted] {
            // Empty when painting threw. Nothing is stored then, and the key leaves `coming` with
            // the request, so the text can be prepared anew.
            if (painted->pixels) onItsWay->arrive(painted->block, *painted->pixels);
        },
        Loader::Weight::Light);
}

// The pointer survives the arrival of other texts, since the map does not move its elements, but
// not the removal of its own entry.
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
