#pragma once

#include <string>

#include "engine/actions/Action.h"

// What the chooser, the popups and the games have in common.

struct SheetFiles {
    const char* plist;
    const char* picture;
};

/// The count-down pictures and the chooser's cloud.
inline constexpr SheetFiles MINI_PUBLIC_SHEET{"MiniGames/mini_public.plist",
                                              "MiniGames/mini_public.png"};

// The chooser loads these three ahead of their games, and drops them.
inline constexpr const char* MOLE_RIG_FILE = "MiniGames/Mouse/Whac_A_Mole/Whac_A_Mole.ExportJson";
inline constexpr const char* HERO_RIG_FILE = "MiniGames/SuperMan/SuperMan.ExportJson";
inline constexpr const char* AMBULANCE_RIG_FILE = "MiniGames/Racing/car/car.ExportJson";

inline constexpr const char* GAIN_FONT = "fonts/mininumber_1.fnt";
inline constexpr const char* LOSS_FONT = "fonts/mininumber_2.fnt";
inline constexpr const char* JUMP_SOUND = "MiniGames/Sounds/Frog/jump.mp3";

void registerSheet(const SheetFiles& sheet);
void playMiniGameMusic();

/// Swings a node to the right and to the left for ever, which makes its trail wavy.
vx::Action* makeWiggle(float secondsPerSwing);
