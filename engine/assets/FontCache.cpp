/*
 * Finds or builds a font by its path through one shared template. The maps hold weak pointers, so
 * a font that has gone, like one that failed to load, is read again at the next request.
 */
#include "engine/assets/FontCache.h"

#include "engine/assets/Field.h"
#include "engine/core/Immortal.h"

namespace vx {
namespace {

template <class Font>
Font* loadUnlessAlive(WeakPtr<Font>& font, const std::string& path) {
    if (!font) font = readAsset(path, [&] { return make<Font>(path); });
    return font;
}

}  // namespace

BitmapFont* FontCache::loadBitmap(const std::string& path) {
    return loadUnlessAlive(bitmapFonts[path], path);
}

TrueTypeFont* FontCache::loadTrueType(const std::string& path) {
    return loadUnlessAlive(trueTypeFonts[path], path);
}

void FontCache::clear() {
    bitmapFonts.clear();
    trueTypeFonts.clear();
}

FontCache& fonts() {
    static Immortal<FontCache> instance;
    return *instance;
}

}  // namespace vx
