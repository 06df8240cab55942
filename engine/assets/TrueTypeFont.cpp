/*
 * Breaks a text into lines that fit a width, then paints those lines into an image, the outline
 * beneath the fill. Layout fixes the widths and tops that painting relies on, so both need the
 * same style. Each font has one face for direct calls and a second, made on first use and guarded
 * by a mutex, for painting aside, because selecting a size changes the face.
 */
#include "engine/assets/TrueTypeFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "engine/assets/Field.h"
#include "engine/assets/Surface.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"

namespace vx {
namespace {

constexpr int LARGEST_FONT_SIZE = 512;
constexpr int WIDEST_OUTLINE = 64;

/// The library's fonts share its state, so they are opened and closed in turn, on any thread.
std::mutex libraryMutex;

// Rounds before it clamps: as a font size, 23.6 becomes 24 and 0 becomes 1.
int toPixels(float points, int least, int most) {
    return static_cast<int>(std::clamp<long>(std::lround(points), least, most));
}

int outlineOf(const TextStyle& style) {
    return toPixels(style.outline, 0, WIDEST_OUTLINE);
}

int indentOf(TextStyle::Align align, int spareWidth) {
    if (align == TextStyle::Align::Left) return 0;
    return align == TextStyle::Align::Center ? spareWidth / 2 : spareWidth;
}

/// `ink`, as far as it covers the pixel, on top of `below`.
Color paintOver(Color below, Color ink, int coverage) {
    // Shares are in units of 1/(255 * 255). Opaque white ink at coverage 128 over opaque black has
    // a share of 32640 and leaves 32385 to what is below, which mixes to 128 at full alpha.
    // Returning on a zero share also keeps `total` above zero for the division.
    const int inkShare = ink.a * coverage;
    if (inkShare == 0) return below;
    const int belowShare = below.a * (255 * 255 - inkShare) / 255;
    const int total = inkShare + belowShare;
    const auto mix = [&](int top, int bottom) -> std::uint8_t {
        return (top * inkShare + bottom * belowShare) / total;
    };
    return {mix(ink.r, below.r), mix(ink.g, below.g), mix(ink.b, below.b),
            static_cast<std::uint8_t>(total / 255)};
}

// Cuts the shape off at the right and bottom edges only, so `left` and `top` must not be negative.
void stamp(Image& page, const Image& shape, int left, int top, Color ink) {
    for (int row = top; row < std::min(top + shape.height, page.height); ++row) {
        for (int column = left; column < std::min(left + shape.width, page.width); ++column) {
            Color& pixel = page.pixels[row * page.width + column];
            pixel = paintOver(pixel, ink, shape.at(column - left, row - top).a);
        }
    }
}

}  // namespace

/// The fonts of one thread at a time.
struct TrueTypeFont::Face {
    explicit Face(std::shared_ptr<const std::string> file) : bytes(std::move(file)) {
        {
            const std::scoped_lock lock(libraryMutex);
            TTF_Init();
        }
        // Outside the block above, since `select` takes the same lock and a `std::mutex` cannot be
        // locked twice by one thread.
        select(DEFAULT_SIZE, 0);
    }

    ~Face() {
        const std::scoped_lock lock(libraryMutex);
        // Fonts have to be closed before the library is let go.
        for (const auto& [setting, opened] : sizes) TTF_CloseFont(opened);
        TTF_Quit();
    }

    /// Changing the size or the outline of an open font empties the library's glyph cache, so each
    /// setting in use keeps a font of its own, and labels that alternate draw from warm caches.
    void select(float fontSize, int outline) {
        const std::pair setting{toPixels(fontSize, 1, LARGEST_FONT_SIZE), outline};
        if (const auto found = sizes.find(setting); found != sizes.end()) {
            font = found->second;
            return;
        }
        const std::scoped_lock lock(libraryMutex);
        TTF_Font* opened = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), std::ssize(*bytes)),
                                          SDL_TRUE, setting.first);
        // The font selected before stays in use. In the constructor there is none, and the null
        // `font` tells `TrueTypeFont` that the file is not a font.
        if (!opened) return;
        // The 25th setting closes all the others, the selected one included, so `font` dangles
        // until it is set below. Opening the new one first means that a failure costs nothing.
        if (sizes.size() >= MOST_SETTINGS) {
            for (const auto& [kept, older] : sizes) TTF_CloseFont(older);
            sizes.clear();
        }
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(opened, outline);
        font = sizes.emplace(setting, opened).first->second;
    }

    int measure(std::string_view text) const {
        int width = 0;
        // The library wants a terminated string, which a view does not promise. Should it fail,
        // the width stays 0.
        TTF_SizeUTF8(font, std::string(text).c_str(), &width, nullptr);
        return std::max(width, 0);
    }

    /// How many bytes of the text fit into the width; at least one character's.
    std::size_t countFitting(std::string_view text, int width) const {
        constexpr std::size_t LONGEST_LINE = 1024;
        if (text.empty() || (text.size() <= LONGEST_LINE && measure(text) <= width))
            return text.size();
        std::vector<std::size_t> ends;
        for (std::size_t end = 0; end < std::min(text.size(), LONGEST_LINE); ends.push_back(end))
            end += firstCharacter(text.substr(end)).size();
        // A binary search over the character ends, which relies on longer beginnings being no
        // narrower. With ends 1, 2, 3 and room for two characters it stops at 3, and the step back
        // gives 2. Starting at the second end lets the first character through even if it is too
        // wide, so a line always makes progress.
        const auto fits = [&](std::size_t end) { return measure(text.substr(0, end)) <= width; };
        return *(std::partition_point(ends.begin() + 1, ends.end(), fits) - 1);
    }

    /// Removes the first line from the paragraph, and the spaces at which it was broken.
    std::string_view takeLine(std::string_view& paragraph, int width) const {
        const std::size_t fitting = countFitting(paragraph, width);
        if (fitting == paragraph.size()) return std::exchange(paragraph, {});
        // The search includes the character just past what fits, so a word that ends exactly at
        // the edge stays whole: "ab cd" with room for 2 or 4 bytes gives "ab" and leaves "cd". A
        // space at the very start is no place to break, as the line would be empty.
        const std::size_t space = paragraph.rfind(' ', fitting);
        const bool breaksAtSpace = space != paragraph.npos && space > 0;
        const std::string_view line = paragraph.substr(0, breaksAtSpace ? space : fitting);
        paragraph.remove_prefix(
            std::min(paragraph.find_first_not_of(' ', line.size()), paragraph.size()));
        return line;
    }

    static constexpr int DEFAULT_SIZE = 24;
    /// More than a screen uses, and few enough that their caches stay small.
    static constexpr std::size_t MOST_SETTINGS = 24;

    /// The library reads them for as long as a font is open.
    const std::shared_ptr<const std::string> bytes;
    std::map<std::pair<int, int>, TTF_Font*> sizes;
    TTF_Font* font = nullptr;
};

TrueTypeFont::TrueTypeFont(const std::string& path) {
    std::optional<std::string> bytes = files().read(path);
    if (!bytes) throw BadAsset("cannot be read");
    face = std::make_unique<Face>(std::make_shared<const std::string>(std::move(*bytes)));
    if (!face->font) throw BadAsset("is not a font");
}

TrueTypeFont::~TrueTypeFont() = default;

TextBlock TrueTypeFont::layOut(std::string_view text, const TextStyle& style) {
    return layOutWith(*face, text, style);
}

Image TrueTypeFont::paint(const TextBlock& block, const TextStyle& style) {
    return paintWith(*face, block, style);
}

PaintedText TrueTypeFont::layOutAndPaintAside(std::string_view text, const TextStyle& style) {
    const std::scoped_lock lock(asideMutex);
    // Shares the bytes of the file, so it is not read again.
    if (!asideFace) asideFace = std::make_unique<Face>(face->bytes);
    PaintedText painted{layOutWith(*asideFace, text, style), {}};
    painted.image = paintWith(*asideFace, painted.block, style);
    return painted;
}

TextBlock TrueTypeFont::layOutWith(Face& face, std::string_view text, const TextStyle& style) {
    // Measured without the outline, whose margins are added by hand: an outline of 2 adds 4 to
    // each width and height. `lineStep` leaves them out, so the outlines of neighbouring lines may
    // overlap.
    face.select(style.fontSize, 0);
    const int margins = 2 * outlineOf(style);
    const int lineHeight = std::max(TTF_FontHeight(face.font), 1) + margins;
    const int lineStep = std::max(TTF_FontLineSkip(face.font), 1);

    TextBlock block;
    // Without a wrap width this starts at 0 and grows to the widest line; with one, the block
    // keeps at least that width.
    block.width = toPixels(style.wrapWidth, 0, Image::LONGEST_SIDE);
    const int widest = block.width > 0 ? block.width : Image::LONGEST_SIDE;
    int top = 0;
    for (std::string_view paragraph : split(text, '\n')) {
        do {
            // Lines that would pass the largest image height are dropped, with all that follows
            // them.
            if (top + lineHeight > Image::LONGEST_SIDE) return block;
            const std::string_view line = face.takeLine(paragraph, widest - margins);
            const int width = line.empty() ? 0 : std::min(face.measure(line) + margins, widest);
            block.lines.push_back({std::string(line), width, top});
            block.width = std::max(block.width, width);
            block.height = top + lineHeight;
            // The loop body runs once even for an empty paragraph, so a blank line takes up its
            // height.
            top += lineStep;
        } while (!paragraph.empty());
    }
    return block;
}

Image TrueTypeFont::paintWith(Face& face, const TextBlock& block, const TextStyle& style) {
    prepareSurfaces();
    Image page{block.width, block.height, std::vector(block.width * block.height, CLEAR)};
    const int outline = outlineOf(style);
    const auto paintLines = [&](int thickening, Color ink) {
        face.select(style.fontSize, thickening);
        // A thickened shape already includes its margin and goes in at 0; the fill is moved in by
        // the outline's width.
        const int inset = outline - thickening;
        for (const TextBlock::Line& line : block.lines) {
            // Painted in white because `stamp` uses just the alpha, as coverage, and brings the
            // colour itself.
            const std::optional<Image> shape = toImage(ownSurface(
                TTF_RenderUTF8_Blended(face.font, line.text.c_str(), {255, 255, 255, 255})));
            const int indent = indentOf(style.align, block.width - line.width);
            if (shape) stamp(page, *shape, indent + inset, line.top + inset, ink);
        }
    };
    // The outlines of all lines go first, so that none covers the fill of the line above.
    if (outline > 0) paintLines(outline, style.outlineColor);
    paintLines(0, style.color);
    return page;
}

}  // namespace vx
