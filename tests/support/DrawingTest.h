#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

/// The bare engine on a screen of 100 x 100, with ways to make tiny pictures and to check pixels.
class DrawingTest : public EngineTest {
protected:
    static constexpr vx::Color RED{255, 0, 0};
    static constexpr vx::Color GREEN{0, 255, 0};
    static constexpr vx::Color BLUE{0, 0, 255};

    struct Pixel {
        vx::Vec2 point;
        vx::Color color;
    };

    DrawingTest() : EngineTest({100, 100}) {}

    /// Writes a PNG of 10 x 10 squares, one for each letter: r, g, b, w, or a dot for a clear one.
    void writeSquares(const std::string& path, std::initializer_list<std::string_view> rows) const;
    /// A sprite of one colour that covers the rectangle. It has a texture of its own.
    static vx::Sprite* block(const vx::Rect& rect, vx::Color color);
    /// Moves the node's bottom left corner to the origin and adds it to the scene.
    template <class T>
    T* addAtOrigin(T* node) {
        node->setAnchor(vx::anchor::BOTTOM_LEFT);
        return add(node);
    }

    /// Whether the screen has these pixels, give or take rounding.
    testing::AssertionResult shows(std::initializer_list<Pixel> pixels);
    int countDrawCalls();
};
