/*
 * Every way of choosing a picture, by file, by frame or by frame name, ends in `setFrame`, whose
 * null check is what makes each setter return false and leave the old frame and size alone.
 * Drawing mirrors the transform if needed.
 */
#include "engine/scene/Sprite.h"

#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Renderer.h"

namespace vx {

Sprite::Sprite() {
    Node::setAnchor(anchor::MIDDLE);
}

Sprite* Sprite::create(const std::string& file) {
    return createWith<Sprite>([&](Sprite& sprite) { return sprite.setFile(file); });
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    return createWith<Sprite>([&](Sprite& sprite) { return sprite.setFrame(frame); });
}

Sprite* Sprite::createWithFrameName(const std::string& frameName) {
    return createWithFrame(frames().get(frameName));
}

bool Sprite::setFile(const std::string& file) {
    return setFrame(SpriteFrame::create(textures().load(file)));
}

bool Sprite::setFrame(SpriteFrame* newFrame) {
    if (!newFrame) return false;
    frame = newFrame;
    setContentSize(frame->getSize());
    return true;
}

bool Sprite::setFrameName(const std::string& frameName) {
    return setFrame(frames().get(frameName));
}

Affine Sprite::withFlip(const Affine& toWorld) const {
    if (!flippedX) return toWorld;
    // Turns the x axis round and starts from the right edge, so that x lands at width - x: in a
    // sprite 100 wide, 30 goes to 70.
    return {-toWorld.xAxis, toWorld.yAxis, toWorld.apply(Vec2{getContentSize().width, 0})};
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    if (frame && renderer.isRasterising()) frame->draw(renderer, withFlip(toWorld), {tint, alpha});
}

}  // namespace vx
