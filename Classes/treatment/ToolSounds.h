/*
 * Gives the paths of shared sound files as inline constants, which have one definition however
 * many files include them, along with a shortcut that hands such a path to the engine's effect
 * player.
 */
#pragma once

#include "engine/audio/Audio.h"

// The sounds that several treatments share.

inline constexpr const char* SCRAPE_SOUND = "Sounds/Public/threewayset.mp3";
inline constexpr const char* PUMP_SOUND = "Sounds/Public/salivapump.mp3";
inline constexpr const char* WHIRR_SOUND = "Sounds/Public/polisher.mp3";
inline constexpr const char* SQUEEZE_SOUND = "Sounds/Level1/bloodSquirtWet.mp3";
inline constexpr const char* PLACE_SOUND = "Sounds/Level1/place.mp3";
inline constexpr const char* RINSE_SOUND = "Sounds/Public/Watersyringe.mp3";
inline constexpr const char* ALL_DONE_SOUND = "Sounds/Public/alldone.mp3";
inline constexpr const char* LEVEL_DONE_SOUND = "Sounds/Public/leveldone.mp3";

/// Straight through the engine, past `AudioHelper`.
inline void playDirect(const char* file) {
    vx::audio().playEffect(file);
}
