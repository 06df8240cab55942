/*
 * Passes the two choices for a paused game on to the game layer that owns the popup, and closes
 * the popup after either of them.
 */
#include "Classes/minigames/MiniPauseLayer.h"

#include "Classes/app/EventHelper.h"
#include "Classes/app/Sounds.h"
#include "Classes/minigames/MiniGameLayer.h"

using namespace vx;

bool MiniPauseLayer::init(MiniGameLayer* owner) {
    game = owner;
    return initDropIn(LAYOUT);
}

void MiniPauseLayer::uiButtonCallback(Widget* sender, TouchEvent event) {
    if (event != TouchEvent::Ended) return;
    if (sender->getName() == "btn_restart") {
        game->resetGame();
        EventHelper::sendEvent(EVENT_MINIGAME_RESTART, MiniGameLayer::getCurrentGameIndex());
    } else if (sender->getName() == "btn_exit") {
        EventHelper::sendEvent(EVENT_MINIGAME_EXIT, MiniGameLayer::getCurrentGameIndex());
        game->leaveForChooser(0);
    }
    // A button with neither name gets here too, so releasing it just closes the popup.
    closeCoverLayer(sender);
    playSound(POPUP_CLOSE_SOUND);
}
