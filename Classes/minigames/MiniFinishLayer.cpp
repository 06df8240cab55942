/*
 * Fills a popup with a finished game's figures and hands the player on to the chooser. They are
 * read once, in `init`, so the popup has to be made after `finishGame` has recorded the best
 * score.
 */
#include "Classes/minigames/MiniFinishLayer.h"

#include "Classes/app/Progress.h"
#include "Classes/app/Sounds.h"
#include "Classes/minigames/MiniGameLayer.h"
#include "engine/core/Text.h"

using namespace vx;

bool MiniFinishLayer::init(MiniGameLayer* owner) {
    game = owner;
    if (!initDropIn(LAYOUT)) return false;
    // The popup drops in from above, and so its texts can be painted on the way.
    const auto show = [this](const char* name, const std::string& text) {
        auto* widget = findUIChildByName<TextWidget>(name);
        if (!widget) return;
        widget->prepareText(text);
        widget->setText(text);
    };
    show("text_score", std::to_string(game->getLevelScore()));
    show("text_highscore", Progress::getBestScoreText(MiniGameLayer::getCurrentGameIndex()));
    show("text_number", format("X %d", game->getCurrency()));
    return true;
}

void MiniFinishLayer::uiButtonCallback(Widget* sender, TouchEvent event) {
    if (event != TouchEvent::Ended || sender->getName() != "btn_ok") return;
    playSound(POPUP_CLOSE_SOUND);
    // `finishGame` has already stored these coins; the chooser takes the amount to count up to the
    // new total.
    game->leaveForChooser(game->getCurrency());
}
