#pragma once

#include <cstddef>
#include <iterator>
#include <random>

#include "engine/core/Geometry.h"

/// Chance for the random player, apart from the game's own. A seed always gives the same throws.
class Dice {
public:
    explicit Dice(unsigned seed) : generator(seed) {}

    /// From 0 to `sides - 1`.
    int roll(std::size_t sides) { return static_cast<int>(generator() % sides); }
    bool oneIn(std::size_t sides) { return roll(sides) == 0; }
    float between(float least, float most) {
        constexpr int FINENESS = 10000;
        return least + (most - least) * static_cast<float>(roll(FINENESS)) / FINENESS;
    }
    vx::Vec2 pointIn(const vx::Rect& rect) {
        return {between(rect.minX(), rect.maxX()), between(rect.minY(), rect.maxY())};
    }
    /// The list must not be empty.
    auto pick(const auto& list) { return *std::next(std::begin(list), roll(std::size(list))); }

private:
    std::mt19937 generator;
};
