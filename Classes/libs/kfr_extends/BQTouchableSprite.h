#pragma once

#include <string>

#include "Classes/libs/kfr_extends/Touchable.h"
#include "engine/scene/Sprite.h"

namespace namespaceBQ {

/// A sprite that can be touched.
class BQTouchableSprite : public Touchable<vx::Sprite> {
public:
    static BQTouchableSprite* create() { return vx::make<BQTouchableSprite>(); }
    /// These three give null when the picture is missing.
    static BQTouchableSprite* create(const std::string& file);
    static BQTouchableSprite* createWithSpriteFrame(vx::SpriteFrame* frame);
    static BQTouchableSprite* createWithSpriteFrameName(const std::string& name);

    void setTouchDisable() { disableTouch(); }
};

}  // namespace namespaceBQ
