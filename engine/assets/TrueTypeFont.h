#pragma once

#include <memory>
#include <mutex>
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

/// A text laid out and painted.
struct PaintedText {
    TextBlock block;
    Image image;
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
    /// Both, as they would be, on any thread: with fonts of its own, so that it neither waits for
    /// the other two nor keeps them waiting.
    PaintedText layOutAndPaintAside(std::string_view text, const TextStyle& style);

protected:
    ~TrueTypeFont() override;

private:
    struct Face;

    static TextBlock layOutWith(Face& face, std::string_view text, const TextStyle& style);
    static Image paintWith(Face& face, const TextBlock& block, const TextStyle& style);

    std::unique_ptr<Face> face;
    std::mutex asideMutex;
    std::unique_ptr<Face> asideFace;  ///< Made at first need, under `asideMutex`.
};

}  // namespace vx
