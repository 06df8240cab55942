#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

using namespace vx;

namespace {

constexpr int SIDE = 512;

struct Shade {
    double red = 0;
    double green = 0;
    double blue = 0;
};

/// What the eye sees of a packed area: the average of its pixels, back in 8 bits a channel.
Shade averageOf(const std::vector<std::uint16_t>& packed) {
    Shade sum;
    for (const std::uint16_t pixel : packed) {
        sum.red += (pixel >> 11) * 255.0 / 31;
        sum.green += ((pixel >> 5) & 63) * 255.0 / 63;
        sum.blue += (pixel & 31) * 255.0 / 31;
    }
    const double count = static_cast<double>(packed.size());
    return {sum.red / count, sum.green / count, sum.blue / count};
}

}  // namespace

TEST(Packing, AFlatColourKeepsItsShadeOnAverage) {
    // Within a sixteenth of a step of 5 bits, and the pale sky, the navy and the grey fall
    // between steps in every channel.
    constexpr double CLOSE = 0.6;
    const Color colours[] = {{236, 251, 255}, {159, 223, 255}, {40, 44, 96},
                             {128, 128, 128}, {3, 250, 129},   {0, 0, 0}};
    for (const Color& colour : colours) {
        Image image{SIDE, SIDE, std::vector<Color>(SIDE * SIDE, colour)};
        const Texture::Pixels pixels(std::move(image));
        ASSERT_EQ(pixels.packed.size(), static_cast<std::size_t>(SIDE * SIDE));
        const Shade shade = averageOf(pixels.packed);
        EXPECT_NEAR(shade.red, colour.r, CLOSE) << int(colour.r);
        EXPECT_NEAR(shade.green, colour.g, CLOSE) << int(colour.g);
        EXPECT_NEAR(shade.blue, colour.b, CLOSE) << int(colour.b);
    }
}

TEST(Packing, AFlatColourIsNotCrossHatched) {
    // A regular pattern repeats within four pixels; the spread-out thresholds do not, along a row
    // or down a column.
    const Color sky{236, 251, 255};
    Image image{SIDE, SIDE, std::vector<Color>(SIDE * SIDE, sky)};
    const Texture::Pixels pixels(std::move(image));
    const auto at = [&](int row, int column) { return pixels.packed[row * SIDE + column]; };
    for (const int period : {2, 4, 8}) {
        int rowRepeats = 0;
        int columnRepeats = 0;
        for (int row = 0; row < 16; ++row) {
            bool alongRow = true;
            bool downColumn = true;
            for (int step = 0; step < 16; ++step) {
                alongRow = alongRow && at(row, step) == at(row, step + period);
                downColumn = downColumn && at(step, row) == at(step + period, row);
            }
            rowRepeats += alongRow;
            columnRepeats += downColumn;
        }
        EXPECT_LT(rowRepeats, 16) << period;
        EXPECT_LT(columnRepeats, 16) << period;
    }
}
