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
    /// With each channel scaled by the alpha, as GL is given it.
    constexpr Color premultiplied() const {
        const auto scale = [this](int channel) -> std::uint8_t {
            return (channel * a + 127) / 255;
        };
        return {scale(r), scale(g), scale(b), a};
    }
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color GRAY{166, 166, 166};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr Color CLEAR{0, 0, 0, 0};

}  // namespace vx
