#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/SpriteFrame.h"

namespace vx {

/// The glyphs of a ".fnt" file.
class BitmapFont : public Ref {
public:
    struct Glyph {
        RefPtr<SpriteFrame> frame;  ///< Its top is the top of the line.
        float advance = 0;
    };

    /// Throws what `readAsset` catches.
    explicit BitmapFont(const std::string& path);

    /// Null for a character that the font lacks.
    const Glyph* find(std::string_view character) const;
    float getLineHeight() const { return lineHeight; }

private:
    std::map<std::string, Glyph, std::less<>> glyphs;
    float lineHeight = 0;
};

}  // namespace vx
