/*
 * Declares a picture with two states: the state picks which of two held frames the inherited
 * picture shows.
 */
#pragma once

#include "engine/ui/ImageView.h"

namespace vx {

enum class CheckEvent { Selected, Unselected };

/// A widget that a tap switches on and off.
class CheckBox : public ImageView {
public:
    using CheckCallback = std::function<void(Widget* sender, CheckEvent event)>;

    CheckBox() { setTouchEnabled(true); }
    static CheckBox* create() { return make<CheckBox>(); }

    // The state may be set earlier or later, as it is shown again with the new pair.
    void setFrames(SpriteFrame* whenUnchecked, SpriteFrame* whenChecked);
    bool isChecked() const { return checked; }
    /// Reports nothing.
    void setChecked(bool value);
    void setCheckCallback(CheckCallback callback) { checkCallback = std::move(callback); }

protected:
    // Runs before `Ended` is reported, so a touch callback already sees the new state.
    void onTap() override;

private:
    CheckCallback checkCallback;
    RefPtr<SpriteFrame> uncheckedFrame;
    RefPtr<SpriteFrame> checkedFrame;
    bool checked = false;
};

}  // namespace vx
