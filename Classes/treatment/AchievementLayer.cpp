#include "Classes/treatment/AchievementLayer.h"

#include "Classes/treatment/CustomLevelLayer.h"
#include "Classes/treatment/ToolSlots.h"

using namespace vx;

bool AchievementLayer::init(CustomLevelLayer* level) {
    if (!initDropIn("UI/levelpopup_achievement.ExportJson")) return false;
    const int slots = fillToolSlots(*this, "tool", *level);
    for (int slot = 1; slot <= slots; ++slot) {
        if (Widget* mark = findDoneMark(*this, slot)) mark->setVisible(level->isToolDone(slot - 1));
    }
    return true;
}

void AchievementLayer::uiButtonCallback(Widget* sender, TouchEvent event) {
    if (event == TouchEvent::Began) playPopupButtonSound(*sender);
    if (event == TouchEvent::Ended && sender->getName() == "btn_close") closeCoverLayer(this);
}
