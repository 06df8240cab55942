/*
 * Draws a picture as nine parts, so that the borders keep their size while the middle stretches.
 * Each axis is cut at four edges, once in the picture and once in the content box, and matching
 * cells are paired.
 */
#include "engine/scene/NineSliceSprite.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"

namespace vx {
namespace {

/// The edges of the three slices along one axis.
using Cuts = std::array<float, 4>;

/// Where there is no room for both borders they shrink alike.
Cuts stretch(const Cuts& cuts, float length) {
    // Cuts of 0, 10, 90 and 100 over a length of 200 become 0, 10, 190 and 200; over a length of
    // 10 the borders halve, to 0, 5, 5 and 10. Comparing with at least zero keeps the divisor
    // above zero.
    const float farBorder = cuts[3] - cuts[2];
    const float borders = cuts[1] + farBorder;
    const float scale = borders > std::max(length, 0.0f) ? length / borders : 1;
    return {0, cuts[1] * scale, length - farBorder * scale, length};
}

Rect sliceAt(const Cuts& x, const Cuts& y, int column, int row) {
    return {{x[column], y[row]}, {x[column + 1] - x[column], y[row + 1] - y[row]}};
}

}  // namespace

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& middle) {
    return createWith<NineSliceSprite>([&](NineSliceSprite& sprite) {
        sprite.setMiddle(middle);
        return sprite.setFile(file);
    });
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    if (!getFrame() || !renderer.isRasterising()) return;
    const Rect whole{{}, getFrame()->getSize()};
    Rect middle = stretched.value_or(whole).clipped(whole);
    if (middle.size.area() <= 0) middle = whole;

    const auto [width, height] = whole.size;
    const Cuts x{0, middle.minX(), middle.maxX(), width};
    // The middle counts from the top and the cuts from the bottom: 20 to 70 in a height of 100
    // becomes 30 to 80.
    const Cuts y{0, height - middle.maxY(), height - middle.minY(), height};
    const Cuts placeX = stretch(x, getContentSize().width);
    const Cuts placeY = stretch(y, getContentSize().height);
    const Affine transform = withFlip(toWorld);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            getFrame()->drawPart(renderer, transform, sliceAt(x, y, column, row),
                                 sliceAt(placeX, placeY, column, row), {getColor(), alpha});
        }
    }
}

}  // namespace vx
