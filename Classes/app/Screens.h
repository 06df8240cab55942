#pragma once

#include <functional>

#include "Classes/app/HeldFiles.h"
#include "engine/core/Ref.h"

// What all screens have in common.

inline constexpr float SCENE_FADE_SECONDS = 1.0f;

inline constexpr int POPUP_Z = 200;
inline constexpr int LOADING_COVER_Z = 200;
inline constexpr int AD_COVER_Z = 400;

/// The start-up logo, which is also the picture of the loading cover.
inline constexpr const char* LOADING_PICTURE = "loading/ui_loading.jpg";

/// The pictures of the screens under the chooser (the title, the waiting room or a treatment), as
/// the tables that they hold name them, are set aside while a game is chosen and played, but for
/// those that the chooser's tables (`chooser`) or the game's name. The chooser has them decoded
/// again once it is back, as it may close onto that screen, and closes onto it only once they are.
void setAsideScreenUnderGames(const HeldFiles& chooser, const ScreenFiles& game);
/// `done` runs once they are all back, as `TextureCache::restoreAsync` says, but for those that
/// the screens under show only later, which `uncoverScreens` restores.
void restoreScreenUnderGames(const vx::Ref* requester = nullptr, std::function<void()> done = {});
