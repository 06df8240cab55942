#pragma once

#include <functional>
#include <vector>

#include "Classes/libs/kfr_extends/BQWidgetLayer.h"

/// A chooser in a level's widget tree: a hidden box with a scrolling row of pictures. What the tree
/// lacks is logged and left out.
class ItemList {
public:
    struct Plan {
        const char* box;
        const char* scrollView;
        const char* framePattern;  ///< With the item's number, from 1.
        int itemCount;
        int buttonCount;  ///< Buttons beyond the items are hidden.
    };
    using Apply = std::function<void(int index)>;

    void build(const namespaceBQ::BQWidgetLayer& level, const Plan& plan, Apply onPick);

    void open() { setOpen(true); }
    /// Applies the button's item and closes the box. False for a button that is none of its items.
    bool pick(const vx::Widget* button);

private:
    void setOpen(bool isOpen);

    vx::RefPtr<vx::Widget> box;
    std::vector<vx::RefPtr<vx::Widget>> buttons;
    Apply apply;
};
