#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

// The three bells that buy time in the flying and the jumping game.

inline constexpr const char* BELL_SOUND = "MiniGames/Sounds/Superman/clock.mp3";
inline constexpr std::array BELL_SECONDS{2, 3, 5};

/// What the bell of that name is worth; nothing when it is none of a game's three `frames`.
inline std::optional<int> getBellSeconds(std::span<const char* const, BELL_SECONDS.size()> frames,
                                         const std::string& name) {
    for (std::size_t bell = 0; bell < frames.size(); ++bell) {
        if (name == frames[bell]) return BELL_SECONDS[bell];
    }
    return std::nullopt;
}
