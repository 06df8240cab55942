#pragma once

#include <string>
#include <vector>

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

/// What a game has to decode before it can be built.
struct GameFiles {
    std::vector<std::string> rigs;
    std::vector<std::string> pictures;
};

// The chooser has these decoded in the background before it opens their game...
inline const GameFiles MOUSE_FILES{{MOLE_RIG_FILE}, {"MiniGames/Mouse/mouse_bg.png"}};
inline const GameFiles LADDER_FILES{{}, {"MiniGames/Ladder/images.png", "MiniGames/Ladder/bg.jpg"}};
inline const GameFiles SUPERMAN_FILES{
    {HERO_RIG_FILE},
    {"MiniGames/SuperMan/superman_images.png", "MiniGames/SuperMan/superman_BJ.jpg"}};
inline const GameFiles CLASSIFY_FILES{
    {"MiniGames/Classify/Classify.ExportJson"},
    {"MiniGames/Classify/images.png", "MiniGames/Classify/Classify_BJ.jpg"}};

// And these before the games that no card leads to.
inline const GameFiles FROGJUMP_FILES{
    {}, {"MiniGames/FrogJump/frog_images.png", "MiniGames/FrogJump/frog_bg.jpg"}};
inline constexpr const char* ROAD_RIG_FILE = "MiniGames/Racing/car_BG_all/car_BG_all.ExportJson";
inline constexpr const char* TRAFFIC_RIG_FILE = "MiniGames/Racing/car_yellow/car_yellow.ExportJson";
inline const GameFiles RACING_FILES{{ROAD_RIG_FILE, TRAFFIC_RIG_FILE, AMBULANCE_RIG_FILE},
                                    {"MiniGames/Racing/roadblock.png"}};
inline const GameFiles UNIFICATION_FILES{
    {},
    {"MiniGames/Unification/images.png", "MiniGames/Unification/Unify_BJ.jpg",
     "MiniGames/Unification/Case2_2.png"}};

/// Loads those of the files that are not there, side by side.
void preload(const GameFiles& files);
void registerSheet(const SheetFiles& sheet);
/// Lets the sheets of the games and of the chooser go, for the screen that the chooser closes onto.
void dropGameSheets();
void playMiniGameMusic();

/// Swings a node to the right and to the left for ever, which makes its trail wavy.
vx::Action* makeWiggle(float secondsPerSwing);
