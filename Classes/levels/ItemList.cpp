/*
 * Turns widgets that a level's layout already holds into a picture chooser, and reports the picked
 * item by its index. build finds the box and its buttons and hides the box; after that open shows
 * it, and pick applies an item and closes it again.
 */
#include "Classes/levels/ItemList.h"

#include <algorithm>

#include "Classes/app/Sounds.h"
#include "Classes/treatment/ToolSounds.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace vx;

namespace {

// Hands a null on after logging it, so the caller decides how to go on without the widget.
template <class T>
T* expectWidget(T* widget, const std::string& name) {
    if (!widget) logMissingAsset(name, "no such widget");
    return widget;
}

}  // namespace

void ItemList::build(const namespaceBQ::BQWidgetLayer& level, const Plan& plan, Apply onPick) {
    apply = std::move(onPick);
    box = expectWidget(level.findUIChildByName(plan.box), plan.box);
    setOpen(false);
    auto* row = expectWidget(level.findUIChildByName<ScrollView>(plan.scrollView), plan.scrollView);
    if (!row) return;
    row->setScrollBarEnabled(false);
    // Meant to run once per layout: building again would halve the width once more and add the
    // buttons twice.
    row->setInnerSize({row->getInnerSize().width / 2, row->getInnerSize().height});

    for (int number = 1; number <= plan.buttonCount; ++number) {
        const std::string name = format("items_%d", number);
        Button* button = expectWidget(row->find<Button>(name), name);
        if (!button) continue;
        button->setVisible(number <= plan.itemCount);
        // Hidden buttons stay out of the list: with 4 items and 6 buttons, pick returns false for
        // items_5 and items_6.
        if (!button->isVisible()) continue;
        button->setFrameName(format(plan.framePattern, number));
        button->setTag(0);
        buttons.emplace_back(button);
    }
}

bool ItemList::pick(const Widget* button) {
    const auto found = std::ranges::find(buttons, button, &RefPtr<Widget>::get);
    if (found == buttons.end()) return false;
    apply(static_cast<int>(found - buttons.begin()));
    playSound(PLACE_SOUND);
    setOpen(false);
    return true;
}

void ItemList::setOpen(bool isOpen) {
    if (box) box->setVisible(isOpen);
}
