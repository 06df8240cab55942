#include "Classes/app/Screens.h"

#include <utility>

#include "engine/assets/TextureCache.h"

void setAsideScreenUnderGames(const HeldFiles& chooser, const ScreenFiles& game) {
    vx::textures().setAside(picturesUnder(chooser, game));
}

void restoreScreenUnderGames(const vx::Ref* requester, std::function<void()> done) {
    vx::textures().restoreAsync(requester, std::move(done));
}
