#pragma once

// What screens tell each other through `vx::notifications()`.

inline constexpr const char* APPLICATION_ENTER_BACKGROUND = "APPLICATION_ENTER_BACKGROUND";
inline constexpr const char* APPLICATION_ENTER_FOREGROUND = "APPLICATION_ENTER_FOREGROUND";
/// Its object is a `bool`: true when a cover enters the scene, false when it closes.
inline constexpr const char* SPLASH_SHOW = "SPLASH_SHOW";
/// The coin balance may have changed.
inline constexpr const char* REFREASH_UI = "REFREASH_UI";
