/*
 * Holds three sprites and picks one whenever it is asked for its look, so a change of state needs
 * no refresh.
 */
#include "engine/ui/MenuItem.h"

namespace vx {

MenuItem* MenuItem::create(Sprite* normal, Sprite* selected, Sprite* disabled,
                           std::function<void(MenuItem*)> onActivate) {
    if (!normal || !selected || !disabled) return nullptr;
    auto* item = make<MenuItem>();
    item->normal = normal;
    item->selected = selected;
    item->disabled = disabled;
    item->onActivate = std::move(onActivate);
    // The resting sprite alone sets the size, so the touch area stays the same under another
    // sprite.
    item->adoptSize(normal->getContentSize());
    item->setTouchEnabled(true);
    return item;
}

Node* MenuItem::getLook() const {
    if (!isEnabled()) return disabled;
    return isPressed() ? selected : normal;
}

void MenuItem::onTap() {
    if (onActivate) onActivate(this);
}

}  // namespace vx
