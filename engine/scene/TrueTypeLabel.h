#pragma once

#include "engine/assets/TrueTypeFont.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace vx {

/// Text in a TrueType font. It is anchored in its middle and has the text's size; with a wrap width
/// it is that wide.
class TrueTypeLabel : public Node {
public:
    TrueTypeLabel(TrueTypeFont& font, TextStyle style, std::string text);
    /// Null when the font is missing.
    static TrueTypeLabel* create(const TextStyle& style, const std::string& text);

    const std::string& getText() const { return shownText; }
    void setText(const std::string& text);
    /// Has a text that is to be set later laid out and painted ahead, in the background: see
    /// `TextCache`. One that is set before it is ready is still taken if it is ready by the time
    /// the label is first drawn.
    void prepare(const std::string& text) const;
    void setFontSize(float size);

protected:
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

private:
    void layOut();
    /// Takes the text from the cache once it has been painted there.
    bool takePrepared();

    RefPtr<TrueTypeFont> font;
    TextStyle style;
    std::string shownText;
    TextBlock block;
    RefPtr<Texture> texture;  ///< Made when the text is first rasterised.
};

}  // namespace vx
