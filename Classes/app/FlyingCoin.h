#pragma once

#include <functional>

#include "engine/scene/Sprite.h"

/// A coin with a sparkling trail that flies from the middle of the screen to a coin counter.
class FlyingCoin : public vx::Node {
public:
    /// At the target it calls `onArrival` and removes itself, also when its picture is missing.
    static FlyingCoin* create(vx::Vec2 target, std::function<void()> onArrival);

    vx::Sprite* getCoin() const { return coin; }

private:
    vx::RefPtr<vx::Sprite> coin = vx::Sprite::create();
};
