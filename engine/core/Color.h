#pragma once

#include <cstdint>

namespace vx {

/// A colour with straight alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color GRAY{166, 166, 166};
inline constexpr Color BLACK{0, 0, 0};

}  // namespace vx
