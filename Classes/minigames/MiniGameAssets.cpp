#include "Classes/minigames/MiniGameAssets.h"

#include <set>
#include <utility>

#include "Classes/app/AudioHelper.h"
#include "engine/actions/Actions.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Immortal.h"

using namespace vx;

void preload(const GameFiles& files) {
    rigs().preload(files.rigs, files.pictures);
}

namespace {

/// Those that the games have registered.
std::set<std::string>& gameSheets() {
    static Immortal<std::set<std::string>> sheets;
    return *sheets;
}

}  // namespace

void registerSheet(const SheetFiles& sheet) {
    frames().addSheet(sheet.plist, textures().load(sheet.picture));
    gameSheets().insert(sheet.plist);
}

void dropGameSheets() {
    frames().removeSheet(MINI_PUBLIC_SHEET.plist);
    for (const std::string& sheet : std::exchange(gameSheets(), {})) frames().removeSheet(sheet);
}

void playMiniGameMusic() {
    AudioHelper::getInstance()->playMusic("MiniGames/Sounds/bg_minigame.mp3", true);
}

Action* makeWiggle(float secondsPerSwing) {
    const auto swing = [secondsPerSwing](float x) { return act::moveBy(secondsPerSwing, {x, 0}); };
    return act::forever(act::sequence({swing(40), swing(-40), swing(-40), swing(40)}));
}
