#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace vx {

/// A tappable item that shows one of three sprites: at rest, under the finger, or disabled.
class MenuItem : public Widget {
public:
    /// Null when one of the sprites is.
    static MenuItem* create(Sprite* normal, Sprite* selected, Sprite* disabled,
                            std::function<void(MenuItem*)> onActivate);

protected:
    Node* getLook() const override;
    void onTap() override;

private:
    RefPtr<Sprite> normal;
    RefPtr<Sprite> selected;
    RefPtr<Sprite> disabled;
    std::function<void(MenuItem*)> onActivate;
};

}  // namespace vx
