/*
 * Makes tiny pictures of known colours and reads the drawn screen back, so that a test can say
 * which point should have which colour. Pictures go either into the resource folder as PNG files
 * or straight into a sprite through a texture built in memory. The checks of pixels and of draw
 * calls rasterise the scene afresh before they look.
 */
#include "tests/support/DrawingTest.h"

#include <map>

#include "engine/render/Renderer.h"

using namespace vx;

void DrawingTest::writeSquares(const std::string& path,
                               std::initializer_list<std::string_view> rows) const {
    constexpr int SIDE = 10;
    const std::map<char, Color> colors{
        {'r', RED}, {'g', GREEN}, {'b', BLUE}, {'w', WHITE}, {'.', {255, 255, 255, 0}}};
    // The width comes from the first row, and the height grows from 0 with each line of pixels, so
    // the rows "rg" and "bw" give 20 x 20. All rows need the same length, and at() throws on a
    // letter that has no colour.
    Image image{SIDE * static_cast<int>(rows.begin()->size()), 0, {}};
    for (const std::string_view row : rows) {
        for (int line = 0; line < SIDE; ++line, ++image.height) {
            for (const char letter : row)
                image.pixels.insert(image.pixels.end(), SIDE, colors.at(letter));
        }
    }
    // Creates the parent folders; savePng then replaces the empty file.
    writeFile(path, "");
    ASSERT_TRUE(image.savePng(resources.path() / path));
}

Sprite* DrawingTest::block(const Rect& rect, Color color) {
    Sprite* sprite = Sprite::create();
    const int width = static_cast<int>(rect.size.width);
    const int height = static_cast<int>(rect.size.height);
    const Image image{width, height, std::vector(width * height, color)};
    sprite->setFrame(SpriteFrame::create(Texture::create(image)));
    sprite->setPosition(rect.center());
    return sprite;
}

testing::AssertionResult DrawingTest::shows(std::initializer_list<Pixel> pixels) {
    // Red, green and blue may be off by 2, while alpha has to match exactly.
    const auto isClose = [](int a, int b) { return std::abs(a - b) <= 2; };
    for (const auto& [point, wanted] : pixels) {
        const Color seen = pixelAt(point);
        if (!isClose(seen.r, wanted.r) || !isClose(seen.g, wanted.g) ||
            !isClose(seen.b, wanted.b) || seen.a != wanted.a)
            return testing::AssertionFailure() << point << " is " << seen << ", not " << wanted;
    }
    return testing::AssertionSuccess();
}

int DrawingTest::countDrawCalls() {
    engine->draw(Engine::Rasterise::Yes);
    return renderer().getDrawCallCount();
}
