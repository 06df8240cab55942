/*
 * Turns a frame's description into a quad once, when the frame is built, and draws from it
 * afterwards. The quad pairs a place in the frame's own space, margins left out, with its source
 * in the texture. Drawing a part cuts both sides of a copy down in the same proportion.
 */
#include "engine/assets/SpriteFrame.h"

#include "engine/assets/Field.h"
#include "engine/render/Renderer.h"

namespace vx {
namespace {

/// Where in the rectangle the point lies, in fractions of its size.
Vec2 fractionsOf(const Rect& rect, Vec2 point) {
    return {(point.x - rect.minX()) / rect.size.width, (point.y - rect.minY()) / rect.size.height};
}

/// What is to `to` as `piece` is to `from`.
Rect carryOver(const Rect& piece, const Rect& from, const Rect& to) {
    const Vec2 low = to.at(fractionsOf(from, piece.origin));
    const Vec2 high = to.at(fractionsOf(from, {piece.maxX(), piece.maxY()}));
    return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace

FrameShape FrameShape::read(const Field& description) {
    const std::vector<float> numbers = description["rect"].numbers(4);
    const Rect rect{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    if (rect.minX() < 0 || rect.minY() < 0 || rect.size.width < 0 || rect.size.height < 0)
        description.fail("has a negative rect");
    return {rect, description["size"].size(rect.size), description["offset"].vec2(Vec2{})};
}

void FrameShape::checkInside(const Texture& texture) const {
    if (rect.maxX() > texture.getSize().width || rect.maxY() > texture.getSize().height)
        throw BadAsset("a frame lies outside its picture");
}

SpriteFrame::SpriteFrame(Texture& texture, const FrameShape& shape)
    : texture(&texture), shape(shape) {
    // The offset counts from the top, places from the bottom: a frame 50 high with 8 trimmed at
    // the top and a rect 30 high has 12 left below.
    const float bottomMargin = shape.size.height - shape.offset.y - shape.rect.size.height;
    quad = {{{shape.offset.x, bottomMargin}, shape.rect.size}, texture.toSource(shape.rect)};
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    if (!texture) return nullptr;
    const Size size = texture->getSize();
    return make<SpriteFrame>(*texture, FrameShape{{{}, size}, size, {}});
}

RefPtr<SpriteFrame> SpriteFrame::read(const Field& description, Texture& texture) {
    const FrameShape shape = FrameShape::read(description);
    shape.checkInside(texture);
    return new SpriteFrame(texture, shape);
}

void SpriteFrame::draw(Renderer& renderer, const Affine& toWorld, Paint paint) const {
    renderer.draw(*texture, toWorld, quad, paint);
}

void SpriteFrame::drawPart(Renderer& renderer, const Affine& toWorld, const Rect& part,
                           const Rect& place, Paint paint) const {
    // Margins hold no pixels, so a part that reaches into them fills only its share of `place`:
    // when the left 10 of a part 40 wide are margin, the left quarter of `place` stays bare.
    const Rect shown = part.clipped(quad.place);
    // Also keeps rects without width or height out of the divisions in `fractionsOf`.
    if (shown.size.area() <= 0 || place.size.area() <= 0) return;
    const Quad piece{carryOver(shown, part, place), carryOver(shown, quad.place, quad.source)};
    renderer.draw(*texture, toWorld, piece, paint);
}

}  // namespace vx
