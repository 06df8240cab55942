#include "engine/ui/Button.h"

namespace vx {

void Button::visit(Renderer& renderer, const Affine& parentTransform, float parentOpacity) {
    constexpr float PRESSED_SCALE = 0.93f;
    constexpr Color PRESSED_TINT{225, 225, 225};

    const bool pressed = isPressed();
    setTint(pressed ? PRESSED_TINT : WHITE);
    if (!pressed) return ImageView::visit(renderer, parentTransform, parentOpacity);

    // Only the drawing shrinks, so the scale and the hit area stay what the game made them.
    const Affine shrink = Affine::from(getBoundingBox().center() * (1 - PRESSED_SCALE), 0,
                                       {PRESSED_SCALE, PRESSED_SCALE});
    ImageView::visit(renderer, parentTransform * shrink, parentOpacity);
}

}  // namespace vx
