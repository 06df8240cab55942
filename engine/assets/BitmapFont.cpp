/*
 * Reads a JSON font description into a map from character to frame and advance, with every frame
 * taken from one texture, and throws rather than leave a font half built.
 */
#include "engine/assets/BitmapFont.h"

#include "engine/assets/Field.h"
#include "engine/assets/TextureCache.h"

namespace vx {

BitmapFont::BitmapFont(const std::string& path) {
    const Field file = Field::load(path);
    lineHeight = file["lineHeight"].numberIn(1, Image::LONGEST_SIDE);
    Texture* texture = textures().load(file["texture"].text());
    // `readAsset` stays silent on this one, so the font adds no second line to the log.
    if (!texture) throw BadDependency();
    for (const auto& [character, glyph] : file["glyphs"].members()) {
        glyphs[character] = {SpriteFrame::read(glyph, *texture),
                             glyph["advance"].numberIn(0, Image::LONGEST_SIDE)};
    }
    if (glyphs.empty()) throw BadAsset("has no glyphs");
}

const BitmapFont::Glyph* BitmapFont::find(std::string_view character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

}  // namespace vx
