#include "Classes/minigames/MiniGameAssets.h"

#include "Classes/app/AudioHelper.h"
#include "engine/actions/Actions.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"

using namespace vx;

void preload(const GameFiles& files) {
    rigs().preload(files.rigs, files.pictures);
}

void registerSheet(const SheetFiles& sheet) {
    frames().addSheet(sheet.plist, textures().load(sheet.picture));
}

void playMiniGameMusic() {
    AudioHelper::getInstance()->playMusic("MiniGames/Sounds/bg_minigame.mp3", true);
}

Action* makeWiggle(float secondsPerSwing) {
    const auto swing = [secondsPerSwing](float x) { return act::moveBy(secondsPerSwing, {x, 0}); };
    return act::forever(act::sequence({swing(40), swing(-40), swing(-40), swing(40)}));
}
