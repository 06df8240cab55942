/*
 * Shows one of two frames by state, and calls back only for a change made by a tap.
 */
#include "engine/ui/CheckBox.h"

namespace vx {

void CheckBox::setFrames(SpriteFrame* whenUnchecked, SpriteFrame* whenChecked) {
    uncheckedFrame = whenUnchecked;
    checkedFrame = whenChecked;
    setChecked(checked);
}

void CheckBox::setChecked(bool value) {
    checked = value;
    setFrame(checked ? checkedFrame : uncheckedFrame);
}

void CheckBox::onTap() {
    setChecked(!checked);
    // A copy, so that the callback may replace itself while it runs.
    if (const CheckCallback callback = checkCallback)
        callback(this, checked ? CheckEvent::Selected : CheckEvent::Unselected);
}

}  // namespace vx
