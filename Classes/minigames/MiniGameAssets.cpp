/*
 * Helpers shared by the chooser and the games, for dropping sheets, starting the tune and swinging
 * a node.
 */
#include "Classes/minigames/MiniGameAssets.h"

#include "Classes/app/AudioHelper.h"
#include "engine/actions/Actions.h"
#include "engine/assets/FrameCache.h"

using namespace vx;

void dropGameSheets() {
    frames().removeSheet(MINI_PUBLIC_SHEET.plist);
    for (const ScreenFiles* game : {&MOUSE_FILES, &LADDER_FILES, &SUPERMAN_FILES, &CLASSIFY_FILES,
                                    &FROGJUMP_FILES, &RACING_FILES, &UNIFICATION_FILES})
        game->dropSheets();
}

void playMiniGameMusic() {
    AudioHelper::getInstance()->playMusic("MiniGames/Sounds/bg_minigame.mp3", true);
}

Action* makeWiggle(float secondsPerSwing) {
    const auto swing = [secondsPerSwing](float x) { return act::moveBy(secondsPerSwing, {x, 0}); };
    // The offsets run 40, 0, -40, 0, so the node never drifts. At 0.05 seconds a swing, one round
    // takes 0.2 seconds.
    return act::forever(act::sequence({swing(40), swing(-40), swing(-40), swing(40)}));
}
