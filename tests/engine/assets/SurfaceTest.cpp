/*
 * Builds SDL surfaces two pixels wide and compares what toImage makes of them, colour by colour.
 * twoPixels fills a surface from literal bytes, and pixelsOf moves it into toImage and returns the
 * pixels, so one expectation covers both the conversion and its result.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <cstring>

#include "engine/assets/Surface.h"

using namespace vx;
using testing::ElementsAre;

namespace {

/// A surface of two pixels, in the given format, from their bytes.
Surface twoPixels(SDL_PixelFormatEnum format, const void* bytes) {
    Surface surface = ownSurface(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 0, format));
    if (surface) std::memcpy(surface->pixels, bytes, SDL_BYTESPERPIXEL(format) * 2);
    return surface;
}

std::vector<Color> pixelsOf(Surface surface) {
    // A failed conversion becomes an empty list, which fails the ElementsAre match instead of
    // dereferencing an empty optional.
    const std::optional<Image> image = toImage(std::move(surface));
    return image ? image->pixels : std::vector<Color>{};
}

TEST(Surfaces, EveryKindComesOutAsStraightRgbaWithItsTransparencyKept) {
    const std::uint8_t rgba[] = {10, 20, 30, 128, 0, 0, 0, 0};
    EXPECT_THAT(pixelsOf(twoPixels(SDL_PIXELFORMAT_RGBA32, rgba)),
                ElementsAre(Color{10, 20, 30, 128}, Color{0, 0, 0, 0}));

    // As the typeface library paints a line.
    const std::uint32_t argb[] = {0x80102030, 0xFF405060};
    // ARGB8888 is a packed 32-bit value, so the pixels are whole integers: 0x80102030 is alpha
    // 0x80, red 0x10, green 0x20 and blue 0x30 on either byte order.
    EXPECT_THAT(pixelsOf(twoPixels(SDL_PIXELFORMAT_ARGB8888, argb)),
                ElementsAre(Color{0x10, 0x20, 0x30, 0x80}, Color{0x40, 0x50, 0x60, 0xFF}));

    const std::uint8_t rgb[] = {1, 2, 3, 4, 5, 6};
    EXPECT_THAT(pixelsOf(twoPixels(SDL_PIXELFORMAT_RGB24, rgb)),
                ElementsAre(Color{1, 2, 3, 255}, Color{4, 5, 6, 255}));

    const std::uint8_t indices[] = {0, 1};
    for (const bool keyed : {false, true}) {
        Surface palette = twoPixels(SDL_PIXELFORMAT_INDEX8, indices);
        ASSERT_TRUE(palette);
        const SDL_Color colors[] = {{200, 100, 50, 255}, {7, 8, 9, 60}};
        SDL_SetPaletteColors(palette->format->palette, colors, 0, 2);
        // The key is a palette index, so the second pixel loses its own 7, 8, 9 and alpha 60 and
        // comes out as all zeros.
        if (keyed) SDL_SetColorKey(palette.get(), SDL_TRUE, 1);
        EXPECT_THAT(
            pixelsOf(std::move(palette)),
            ElementsAre(Color{200, 100, 50, 255}, keyed ? Color{0, 0, 0, 0} : Color{7, 8, 9, 60}))
            << (keyed ? "with a transparent colour" : "with a palette's own alpha");
    }
    EXPECT_FALSE(toImage(ownSurface(nullptr)));
}

}  // namespace
