#pragma once

#include "engine/ui/Widget.h"

namespace vx {

enum class CheckEvent { Selected, Unselected };

/// A widget that a tap switches on and off.
class CheckBox : public Widget {
public:
    using CheckCallback = std::function<void(Widget* sender, CheckEvent event)>;

    static CheckBox* create() { return make<CheckBox>(); }

    bool isChecked() const;
    void setCheckCallback(CheckCallback callback);
};

}  // namespace vx
