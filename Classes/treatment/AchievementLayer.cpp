/*
 * Fills the tool popup from the level once, in `init`, and then only handles its buttons. The
 * layout has to be loaded first, because the slots, the done marks and the row are all found by
 * name in it. The number of slots that were filled then decides both how many marks are set and
 * how wide the slots become.
 */
#include "Classes/treatment/AchievementLayer.h"

#include <vector>

#include "Classes/treatment/CustomLevelLayer.h"
#include "Classes/treatment/ToolSlots.h"
#include "engine/core/Text.h"

using namespace vx;

namespace {

/// Shares the row that the six slots make out among the first `used`, so that a level with fewer
/// tools shows them wider and leaves no gap. What lies in a slot keeps to its middle.
void spreadSlots(const AchievementLayer& popup, int used) {
    constexpr int SLOT_COUNT = 6;
    std::vector<Widget*> slots;
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        Widget* image = popup.findUIChildByName(format("tool_%d", slot));
        auto* holder = image ? dynamic_cast<Widget*>(image->getParent()) : nullptr;
        // One missing slot leaves the whole row as the layout has it.
        if (!holder) return;
        slots.push_back(holder);
    }
    if (used < 1 || used >= SLOT_COUNT) return;

    const auto left = [](const Widget* slot) {
        return slot->getPosition().x - slot->getContentSize().width * slot->getAnchor().x;
    };
    const auto right = [&](const Widget* slot) {
        return left(slot) + slot->getContentSize().width;
    };
    // Taken from the first two slots before anything moves, and assumed to hold for the whole row.
    const float gap = left(slots[1]) - right(slots[0]);
    // Six slots of 100 with gaps of 20 span 700; three used ones then get (700 - 2 * 20) / 3 = 220
    // each, at 0, 240 and 480 from the left edge.
    const float width =
        (right(slots.back()) - left(slots[0]) - gap * static_cast<float>(used - 1)) /
        static_cast<float>(used);
    float x = left(slots[0]);
    for (int slot = 0; slot < used; ++slot) {
        Widget& holder = *slots[static_cast<size_t>(slot)];
        const Size size = holder.getContentSize();
        holder.setContentSize({width, size.height});
        holder.setPosition({x + width * holder.getAnchor().x, holder.getPosition().y});
        for (const RefPtr<Node>& child : holder.getChildren())
            child->moveBy({(width - size.width) / 2, 0});
        x += width + gap;
    }
}

}  // namespace

bool AchievementLayer::init(CustomLevelLayer* level) {
    if (!initDropIn(LAYOUT)) return false;
    const int slots = fillToolSlots(*this, "tool", *level);
    for (int slot = 1; slot <= slots; ++slot) {
        // Slots count from 1 and type indexes from 0.
        if (Widget* mark = findDoneMark(*this, slot)) mark->setVisible(level->isToolDone(slot - 1));
    }
    spreadSlots(*this, slots);
    return true;
}

void AchievementLayer::uiButtonCallback(Widget* sender, TouchEvent event) {
    if (event == TouchEvent::Began) playPopupButtonSound(*sender);
    if (event == TouchEvent::Ended && sender->getName() == "btn_close") closeCoverLayer(this);
}
