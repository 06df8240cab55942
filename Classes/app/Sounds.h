#pragma once

#include <initializer_list>

#include "Classes/app/AudioHelper.h"

// The sounds that many screens share.

inline constexpr const char* BUTTON_SOUND = "Sounds/Public/button.mp3";
inline constexpr const char* POPUP_OPEN_SOUND = "Sounds/Public/pop_up_open.mp3";
inline constexpr const char* POPUP_CLOSE_SOUND = "Sounds/Public/pop_up_close.mp3";

/// Short for `AudioHelper::playSound`.
inline unsigned playSound(const std::string& file, bool loop = false) {
    return AudioHelper::getInstance()->playSound(file, loop);
}

/// Decodes in the background the effects that a screen is about to play.
inline void preloadSounds(std::initializer_list<const char*> files) {
    for (const char* file : files) AudioHelper::getInstance()->preloadSoundAsync(file);
}

inline void playButtonSound() {
    playSound(BUTTON_SOUND);
}

/// The tune of the title screen and the waiting room.
inline void playHomeMusic() {
    AudioHelper::getInstance()->playMusic("Sounds/StartPage/bgm_home.mp3", true);
}
