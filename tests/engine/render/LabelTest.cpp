/*
 * Checks text drawn from bitmap fonts and from a TrueType typeface: line breaks, alignment,
 * outlines and changes of text or size. The later tests follow a text that is prepared ahead: a
 * worker paints it, the loader delivers it to the text cache, and a label takes it out when it
 * shows it. Sizes are mostly measured on the drawn pixels, by finding the box around one colour.
 * The expected pixels of a prepared text come from the same label painting it directly.
 */
#include <algorithm>

#include "engine/assets/FontCache.h"
#include "engine/assets/Loader.h"
#include "engine/assets/TextCache.h"
#include "engine/render/Canvas.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/TrueTypeLabel.h"
#include "tests/support/DrawingTest.h"

using namespace vx;

namespace {

/// From the fonts-dosis package.
const char* const TYPEFACE = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";

std::vector<std::string> wrap(const std::string& text, const std::string& widestLine) {
    auto* font = make<TrueTypeFont>(TYPEFACE);
    TextStyle style;
    // The limit is measured from a sample line in the same font, so the tests need not know the
    // width of any letter.
    style.wrapWidth = font->layOut(widestLine, style).getSize().width;
    std::vector<std::string> lines;
    for (const TextBlock::Line& line : font->layOut(text, style).lines) lines.push_back(line.text);
    return lines;
}

/// The box around the pixels of one colour, from the label's top left.
Rect findInk(TrueTypeLabel& label, Color ink) {
    // Puts the whole label inside the image, whose lower left corner is the origin. The label
    // keeps this anchor afterwards.
    label.setAnchor(anchor::BOTTOM_LEFT);
    const Image image = drawOffscreen(label, 200, static_cast<int>(label.getContentSize().height));
    std::optional<Rect> box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rect pixel{{static_cast<float>(x), static_cast<float>(y)}, {1, 1}};
            // Only exact matches count, so softened pixels at the edges of letters are left out.
            // That is one reason the tests allow a small tolerance.
            if (image.at(x, y) == ink) box = box.value_or(pixel).united(pixel);
        }
    }
    // Without a matching pixel the box is an empty rectangle, which the test of an emptied label
    // relies on.
    return box.value_or(Rect{});
}

std::vector<Color> pixelsOf(TrueTypeLabel& label) {
    // Unlike the search above, this leaves the anchor alone, so two results can only be compared
    // if the label was placed alike for both.
    return drawOffscreen(label, 200, static_cast<int>(label.getContentSize().height)).pixels;
}

}  // namespace

class Labels : public DrawingTest {
protected:
    /// Red, outlined, in the style of a game's score.
    inline static const TextStyle PREPARED{
        .fontFile = TYPEFACE, .fontSize = 48, .color = RED, .outline = 4};

    /// A label of `PREPARED` that has shown `text` and then nothing, with the pixels it showed.
    static std::pair<TrueTypeLabel*, std::vector<Color>> labelThatShowed(const std::string& text) {
        auto* label = TrueTypeLabel::create(PREPARED, text);
        std::vector<Color> painted = pixelsOf(*label);
        // Emptied so that setting the same text later is a real change. The label is held by a
        // plain pointer and lives until the end of the step, so a test that uses it must not step
        // the game.
        label->setText("");
        return {label, std::move(painted)};
    }

    /// The texts prepared so far are painted and handed to the cache.
    static void landPreparedTexts() {
        // The worker must have finished before the delivery, or a text still being painted would
        // be missed.
        loader().waitForWork();
        loader().deliver();
    }
};

TEST_F(Labels, BitmapTextCentresItsLinesAndSkipsUnknownCharacters) {
    writeSquares("font.png", {"rg"});
    writeFile("font.fnt", R"({"texture": "font.png", "lineHeight": 20, "glyphs": {
        "1": {"rect": [0, 0, 10, 10], "advance": 20},
        "é": {"rect": [10, 0, 10, 10], "size": [10, 20], "offset": [0, 10], "advance": 10}}})");
    BitmapLabel* label = addAtOrigin(BitmapLabel::create("font.fnt", "1?é\né"));
    // "1" advances 20 and "é" 10, while "?" has no glyph and takes no room: 30 wide and two lines
    // of 20 high. The lone "é" of the second line is centred from 10 to 20, so 15 is green and 5
    // stays black.
    EXPECT_EQ(label->getContentSize(), (Size{30, 40}));
    EXPECT_TRUE(shows({{{5, 35}, RED}, {{25, 25}, GREEN}, {{15, 5}, GREEN}, {{5, 5}, BLACK}}));
    // All glyphs come from one picture and go out together; an empty label draws nothing.
    EXPECT_EQ(countDrawCalls(), 1);
    label->setText("");
    EXPECT_EQ(countDrawCalls(), 0);
}

TEST_F(Labels, LinesBreakBetweenWordsAndNeverInsideACharacter) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(wrap("brush your teeth well", "brush your"), (Lines{"brush your", "teeth well"}));
    EXPECT_EQ(wrap("up\n\ndown", "brush your"), (Lines{"up", "", "down"}));
    // Each "é" is two bytes in UTF-8 and there is no space to break at, so the text is cut after
    // whole characters.
    EXPECT_EQ(wrap("ééééé", "éé"), (Lines{"éé", "éé", "é"}));
    // Even one "W" is wider than the limit. Each line still takes one character, or the breaking
    // would never come to an end.
    EXPECT_EQ(wrap("WW", "i"), (Lines{"W", "W"}));
}

TEST_F(Labels, TrueTypeTextIsAlignedInItsWrapWidth) {
    using enum TextStyle::Align;
    // The middle of the "H" is 7 from the left edge or, on the right, 7 from the end at 200.
    for (const auto& [align, middle] : {std::pair{Left, 7.0f}, {Center, 100.0f}, {Right, 193.0f}}) {
        auto* label =
            TrueTypeLabel::create({.fontFile = TYPEFACE, .align = align, .wrapWidth = 200}, "H");
        EXPECT_NEAR(findInk(*label, WHITE).midX(), middle, 2);
    }
}

TEST_F(Labels, AnOutlineSurroundsTheLettersEvenly) {
    auto* label = TrueTypeLabel::create(
        {.fontFile = TYPEFACE, .fontSize = 48, .color = RED, .outline = 4, .outlineColor = BLUE},
        "Ho");
    const Rect letters = findInk(*label, RED);
    const Rect outline = findInk(*label, BLUE);
    EXPECT_TRUE(isNear(outline.center(), letters.center(), 1));
    // The outline adds 4 on each side, so 8 in width and in height.
    EXPECT_NEAR(outline.size.width - letters.size.width, 8, 1);
    EXPECT_NEAR(outline.size.height - letters.size.height, 8, 1);
}

TEST_F(Labels, ANewTextOrSizeIsDrawnAndLeavesOtherLabelsAlone) {
    auto* label = TrueTypeLabel::create({.fontFile = TYPEFACE}, "H");
    auto* twin = TrueTypeLabel::create({.fontFile = TYPEFACE}, "H");
    const Rect first = findInk(*label, WHITE);
    label->setText("HHH");
    // Three letters are wider than three times one, as the gaps between them count too.
    EXPECT_GT(findInk(*label, WHITE).size.width, 3 * first.size.width);
    label->setFontSize(48);
    EXPECT_NEAR(findInk(*label, WHITE).size.height, 2 * first.size.height, 3);
    // The twin began with the same style and text, so it would show if the two shared a picture
    // that was changed in place.
    EXPECT_EQ(findInk(*twin, WHITE), first);
    label->setText("");
    EXPECT_EQ(findInk(*label, WHITE), Rect{});
}

TEST_F(Labels, TextComesOutTheSameWhateverWasSetBetween) {
    auto* font = make<TrueTypeFont>(TYPEFACE);
    const TextStyle outlined{.fontFile = TYPEFACE, .fontSize = 48, .outline = 4};
    const auto paint = [&](const TextStyle& style) {
        return font->paint(font->layOut("0:19", style), style).pixels;
    };
    // Painted first and again after all the other sizes, when the font has had to set up size and
    // outline anew.
    const std::vector<Color> first = paint(outlined);
    // More sizes than a font keeps open, each with and without an outline.
    for (int size = 10; size < 50; ++size) {
        for (const float outline : {0.0f, 2.0f})
            EXPECT_FALSE(paint({.fontFile = TYPEFACE,
                                .fontSize = static_cast<float>(size),
                                .outline = outline})
                             .empty());
    }
    EXPECT_EQ(paint(outlined), first);
    EXPECT_NE(paint({.fontFile = TYPEFACE, .fontSize = 48}), first) << "the outline was lost";
}

TEST_F(Labels, APreparedTextIsDrawnAsIfItWerePaintedInItsStep) {
    const auto [label, painted] = labelThatShowed("Go 9");

    label->prepare("Go 9");
    // Holds even if the worker is already done, since a text enters the cache only on delivery.
    EXPECT_FALSE(texts().find(PREPARED, "Go 9")) << "ready before it was delivered";
    landPreparedTexts();
    ASSERT_TRUE(texts().find(PREPARED, "Go 9"));
    // The same text without the outline is another entry, so the style is part of what is looked
    // up.
    EXPECT_FALSE(texts().find({.fontFile = TYPEFACE, .fontSize = 48, .color = RED}, "Go 9"));
    label->setText("Go 9");
    // Showing the text takes it out of the cache, so a second label with the same text would not
    // find it there.
    EXPECT_FALSE(texts().find(PREPARED, "Go 9")) << "kept after it was shown";
    EXPECT_EQ(pixelsOf(*label), painted);

    label->prepare("Go 10");
    landPreparedTexts();
    // This text was delivered but never shown, so it counts as unused and must go.
    texts().removeUnused();
    EXPECT_FALSE(texts().find(PREPARED, "Go 10")) << "kept when the screen let its pictures go";
}

TEST_F(Labels, ATextSetBeforeItsPaintingArrivedIsTakenWhenItIsFirstDrawn) {
    const auto [label, painted] = labelThatShowed("Go 12");

    label->prepare("Go 12");
    // Nothing has been delivered yet, so the label cannot take the picture now and has to look
    // again when it is drawn.
    label->setText("Go 12");
    landPreparedTexts();
    ASSERT_TRUE(texts().find(PREPARED, "Go 12"));
    EXPECT_EQ(pixelsOf(*label), painted);
    // An entry still in the cache would mean the draw had painted the text itself and left the
    // delivered one behind.
    EXPECT_FALSE(texts().find(PREPARED, "Go 12")) << "painted again in the draw";
}

TEST_F(Labels, ATextOnItsWayKeepsItsFontAndIsForgottenWhenTheLoaderStops) {
    const TextStyle style{.fontFile = TYPEFACE, .fontSize = 48};
    texts().prepare(style, "Go 11");
    // The worker may be painting with the font now.
    texts().removeUnused();
    // With the font cache emptied, the work under way must hold the font itself.
    fonts().clear();
    loader().stop();
    EXPECT_FALSE(texts().find(style, "Go 11"));

    // The stopped work will never arrive. If the cache still counted the text as on its way, this
    // request would be ignored and the last check would fail.
    texts().prepare(style, "Go 11");
    landPreparedTexts();
    EXPECT_TRUE(texts().find(style, "Go 11")) << "still taken for one on its way";
}

TEST_F(Labels, AnEndlessTextStopsAtTheLargestPicture) {
    auto* label =
        TrueTypeLabel::create({.fontFile = TYPEFACE, .fontSize = 500}, std::string(100000, 'W'));
    // Laid out in full, the line would be far longer than any picture may be, so the size has to
    // be cut to the limit on its longer side.
    const Size size = label->getContentSize();
    EXPECT_LE(std::max(size.width, size.height), Image::LONGEST_SIDE);
}
