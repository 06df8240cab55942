#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace vx {

struct TextStyle {
    enum class Align { Left, Center, Right };

    std::string fontFile;
    float fontSize = 24;
    Color color = WHITE;
    Align align = Align::Center;
    float wrapWidth = 0;  ///< 0 breaks lines only where the text does.
    float outline = 0;
    Color outlineColor = BLACK;
};

/// A text broken into lines. All its measures are pixels, with the outline.
struct TextBlock {
    struct Line {
        std::string text;
        int width = 0;
        int top = 0;
    };

    std::vector<Line> lines;
    int width = 0;
    int height = 0;

    Size getSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

/// A TrueType or OpenType file, which sets UTF-8 text at any size.
class TrueTypeFont : public Ref {
public:
    /// Throws `BadAsset`.
    explicit TrueTypeFont(const std::string& path);

    /// Breaks lines between words, and inside a word only when that alone is too wide. Lines that
    /// would not fit into the largest picture are left out.
    TextBlock layOut(std::string_view text, const TextStyle& style);
    Image paint(const TextBlock& block, const TextStyle& style);

protected:
    ~TrueTypeFont() override;

private:
    struct Face;

    std::unique_ptr<Face> face;
};

}  // namespace vx
