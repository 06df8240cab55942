#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "engine/assets/Image.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"
#include "tools/TemporaryFolder.h"
#include "tools/players/Player.h"

namespace vx {
std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
std::ostream& operator<<(std::ostream& out, Color color);
}  // namespace vx

/// `EXPECT_TRUE(isNear(node->getPosition(), {10, 20}))`
testing::AssertionResult isNear(vx::Vec2 actual, vx::Vec2 expected, float tolerance = 0.01f);

/// The bare engine, off screen and with an empty scene running, over a resource folder that each
/// test fills for itself.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(vx::Size frameSize = {640, 960});

    /// Puts a file, or a PNG of one colour, into the resource folder.
    void writeFile(const std::string& path, const std::string& bytes) const;
    void writePicture(const std::string& path, int width, int height, vx::Color color) const;

    /// Adds the node to `scene` and returns it.
    template <class T>
    T* add(T* node, int z = 0) {
        scene->addChild(node, z);
        return node;
    }

    /// Rasterises the screen as it is, and reads the pixel at a world point.
    vx::Color pixelAt(vx::Vec2 point);

    LogCapture log;
    TemporaryFolder resources;
    TemporaryFolder saves;
    std::optional<vx::Engine> engine;
    Player player;
    vx::Scene* scene = nullptr;
};
