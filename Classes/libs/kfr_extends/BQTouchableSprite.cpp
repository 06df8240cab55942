/*
 * Builds touchable sprites from a picture file, a frame or a frame name. A name is first looked up
 * in the frame cache and then takes the same path as a frame.
 */
#include "Classes/libs/kfr_extends/BQTouchableSprite.h"

#include "engine/assets/FrameCache.h"

using namespace vx;

namespace namespaceBQ {

BQTouchableSprite* BQTouchableSprite::create(const std::string& file) {
    return createWith<BQTouchableSprite>([&](Sprite& sprite) { return sprite.setFile(file); });
}

BQTouchableSprite* BQTouchableSprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<BQTouchableSprite>([&](Sprite& sprite) { return sprite.setFrame(frame); });
}

BQTouchableSprite* BQTouchableSprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(frames().get(name));
}

}  // namespace namespaceBQ
