#pragma once

#include "Classes/app/ScreenFiles.h"
#include "engine/actions/Action.h"

// What the chooser, the popups and the games have in common.

/// The count-down pictures and the chooser's cloud.
inline const SheetFiles MINI_PUBLIC_SHEET{"MiniGames/mini_public.plist",
                                          "MiniGames/mini_public.png"};

// The chooser loads these three ahead of their games, and drops them.
inline constexpr const char* MOLE_RIG_FILE = "MiniGames/Mouse/Whac_A_Mole/Whac_A_Mole.ExportJson";
inline constexpr const char* HERO_RIG_FILE = "MiniGames/SuperMan/SuperMan.ExportJson";
inline constexpr const char* AMBULANCE_RIG_FILE = "MiniGames/Racing/car/car.ExportJson";

inline constexpr const char* GAIN_FONT = "fonts/mininumber_1.fnt";
inline constexpr const char* LOSS_FONT = "fonts/mininumber_2.fnt";
// The pictures of their glyphs, which a game that shows them has decoded ahead.
inline constexpr const char* GAIN_FONT_PAGE = "fonts/mininumber_1.png";
inline constexpr const char* LOSS_FONT_PAGE = "fonts/mininumber_2.png";
inline constexpr const char* JUMP_SOUND = "MiniGames/Sounds/Frog/jump.mp3";

/// Each game's files, which the chooser has decoded ahead before it opens the game.
extern const ScreenFiles MOUSE_FILES;
extern const ScreenFiles LADDER_FILES;
extern const ScreenFiles SUPERMAN_FILES;
extern const ScreenFiles CLASSIFY_FILES;
// And those of the games that no card leads to.
extern const ScreenFiles FROGJUMP_FILES;
extern const ScreenFiles RACING_FILES;
extern const ScreenFiles UNIFICATION_FILES;

/// Lets the sheets of the games and of the chooser go, for the screen that the chooser closes onto.
void dropGameSheets();
void playMiniGameMusic();

/// Swings a node to the right and to the left for ever, which makes its trail wavy.
vx::Action* makeWiggle(float secondsPerSwing);
