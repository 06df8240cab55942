#pragma once

#include <string>
#include <unordered_map>

#include "engine/assets/BitmapFont.h"
#include "engine/assets/TrueTypeFont.h"

namespace vx {

/// Lets labels share their fonts. It keeps none alive: a font goes with its last label.
class FontCache {
public:
    /// These two give null when the font is missing.
    BitmapFont* loadBitmap(const std::string& path);
    TrueTypeFont* loadTrueType(const std::string& path);
    void clear();

private:
    std::unordered_map<std::string, WeakPtr<BitmapFont>> bitmapFonts;
    std::unordered_map<std::string, WeakPtr<TrueTypeFont>> trueTypeFonts;
};

FontCache& fonts();

}  // namespace vx
