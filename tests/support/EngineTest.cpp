/*
 * Runs the engine off screen and without a sound device, and gives tests a scene to fill, files to
 * load and pixels to read back. The constructor builds things in the order in which they need each
 * other: engine, view, scene, then a first step. The stream operators make failed expectations
 * print points, sizes, rectangles and colours as readable text.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <fstream>

#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Stage.h"

using namespace vx;

std::ostream& vx::operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& vx::operator<<(std::ostream& out, Size size) {
    return out << size.width << " x " << size.height;
}

std::ostream& vx::operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.size << " at " << rect.origin;
}

std::ostream& vx::operator<<(std::ostream& out, Color color) {
    // The unary plus promotes a channel to int, so that a byte of 65 prints as a number and not as
    // the letter A.
    return out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a
               << ')';
}

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance) {
    if ((actual - expected).length() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not near " << expected;
}

EngineTest::EngineTest(Size frameSize) {
    // Set before the engine is built, so that SDL picks its dummy driver when the audio opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine.emplace(Engine::Config{resources.path(), saves.path(), Audio::Clock::Game});
    EXPECT_TRUE(view().open({.title = "test", .size = frameSize, .offscreen = true}));
    scene = Scene::create();
    stage().replace(scene);
    // A replaced scene is taken up in the step that follows, so without this one the scene would
    // not be running yet.
    player.step();
}

void EngineTest::writeFile(const std::string& path, const std::string& bytes) const {
    const std::filesystem::path file = resources.path() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void EngineTest::writePicture(const std::string& path, int width, int height, Color color) const {
    writeFile(path, "");
    const Image image{width, height, std::vector(width * height, color)};
    ASSERT_TRUE(image.savePng(resources.path() / path));
}

Color EngineTest::pixelAt(Vec2 point) {
    engine->draw(Engine::Rasterise::Yes);
    const Image screen = renderer().readScreen();
    const float pixelsPerPoint = static_cast<float>(screen.width) / view().getWindowSize().width;
    // World points count upwards from the bottom, image rows downwards from the top. With 2 pixels
    // to a point and a screen 200 pixels high, the point (10, 20) reads column 20 and row 200 - 1
    // - 40 = 159.
    const Vec2 pixel = point * pixelsPerPoint;
    return screen.at(static_cast<int>(pixel.x), screen.height - 1 - static_cast<int>(pixel.y));
}
