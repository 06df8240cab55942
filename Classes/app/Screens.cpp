#include "Classes/app/Screens.h"

#include <utility>

#include "engine/assets/TextureCache.h"

namespace {

/// The pictures of the screens that the chooser opens over, and of those alone.
constexpr const char* UNDER_GAMES[] = {
    "HomeScene/",      "WaitingRoomScene/",       "Levels/Level",    "Levels/levels_images",
    "Levels/ui_tools", "Levels/universal_images", "Levels/tool_tip/"};

}  // namespace

void setAsideScreenUnderGames() {
    vx::textures().setAside(UNDER_GAMES);
}

void restoreScreenUnderGames(const vx::Ref* requester, std::function<void()> done) {
    vx::textures().restoreAsync(UNDER_GAMES, requester, std::move(done));
}
