/*
 * Fills a popup's tool list from a level and picks the sound of its buttons; slots count from 1
 * throughout, so the image, the tool picture and the done mark of one tool share a number.
 */
#include "Classes/treatment/ToolSlots.h"

#include <algorithm>

#include "Classes/app/Sounds.h"
#include "Classes/treatment/CustomLevelLayer.h"
#include "engine/assets/FrameCache.h"
#include "engine/core/Text.h"
#include "engine/ui/ImageView.h"

using namespace vx;
using namespaceBQ::BQWidgetLayer;

int fillToolSlots(const BQWidgetLayer& popup, const char* prefix, const CustomLevelLayer& level) {
    constexpr int SLOT_COUNT = 6;
    const int used = std::min(level.getToolsNumber(), SLOT_COUNT);
    const std::string key = CustomLevelLayer::getSceneKey(level.getSceneIndex());
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        auto* image = popup.findUIChildByName<ImageView>(format("%s_%d", prefix, slot));
        if (!image) continue;
        if (slot > used) {
            // The parent goes, and with it all that the slot holds: with 4 tools, slots 5 and 6
            // disappear.
            image->getParent()->setVisible(false);
        } else {
            image->setFrame(frames().find(format("%s/tools_%d.png", key.c_str(), slot)));
        }
    }
    // Counted from the level, so an image that the popup lacks is still included.
    return used;
}

Widget* findDoneMark(const BQWidgetLayer& popup, int slot) {
    return popup.findUIChildByName(format("icon_done_%d", slot));
}

void playPopupButtonSound(const Widget& button) {
    playSound(button.getName() == "btn_close" ? POPUP_CLOSE_SOUND : BUTTON_SOUND);
}
