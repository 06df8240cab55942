#include "Classes/app/Screens.h"

#include <utility>

#include "engine/assets/TextureCache.h"

void setAsideScreenUnderGames(const HeldFiles& chooser, const ScreenFiles& game) {
    vx::textures().setAside(picturesUnder(chooser, game));
}

void restoreScreenUnderGames(const vx::Ref* requester, std::function<void()> done) {
    // Those that the screens under show only later come back once they are uncovered.
    const std::unordered_set<std::string> later = picturesShownLater();
    vx::textures().restoreAsync(requester, std::move(done), [&later](const std::string& picture) {
        return !later.contains(picture);
    });
}
