/*
 * Draws sprites, nine-slices and tile maps and compares single pixels with colours worked out by
 * hand. Most pictures are written by the test itself as rows of letters, one letter for a coloured
 * square 10 pixels wide, so a position in the picture can be read off the strings. Screen points
 * count y upwards, whereas rectangles inside a picture count from its top.
 */
#include <cmath>

#include "engine/assets/FrameCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/TileMap.h"
#include "tests/support/DrawingTest.h"

using namespace vx;

using Sprites = DrawingTest;

TEST_F(Sprites, DrawByZThenByArrival) {
    Sprite* parent = add(block({{0, 0}, {30, 10}}, RED));
    parent->addChild(block({{0, 0}, {10, 10}}, WHITE), 1);
    parent->addChild(block({{0, 0}, {20, 10}}, WHITE));
    parent->addChild(block({{0, 0}, {20, 10}}, GREEN));
    parent->addChild(block({{0, 0}, {40, 10}}, BLUE), -1);
    // From left to right: z 1 wins, then the later of two equals, then the parent itself, then the
    // child at z -1, which shows where it sticks out from behind its parent.
    EXPECT_TRUE(shows(
        {{{5, 5}, WHITE}, {{15, 5}, GREEN}, {{25, 5}, RED}, {{35, 5}, BLUE}, {{45, 5}, BLACK}}));
}

TEST_F(Sprites, OpacityReachesChildrenButTintDoesNot) {
    add(ColorLayer::create(BLUE));
    Sprite* parent = add(block({{0, 0}, {10, 10}}, WHITE));
    parent->addChild(block({{10, 0}, {10, 10}}, GREEN));
    parent->addChild(block({{20, 0}, {10, 10}}, {0, 255, 0, 128}));
    parent->setColor(RED);
    EXPECT_TRUE(shows({{{5, 5}, RED}, {{15, 5}, GREEN}, {{25, 5}, {0, 128, 127}}}));
    parent->setOpacity(128);
    // Opacities multiply down the tree: 128 * 128 / 255 is 64, so the third block leaves 191 of
    // the blue behind it. The green blocks stay green under a red parent.
    EXPECT_TRUE(
        shows({{{5, 5}, {128, 0, 127}}, {{15, 5}, {0, 128, 127}}, {{25, 5}, {0, 64, 191}}}));
}

TEST_F(Sprites, ClearPixelsLeaveNoFringeWhenEnlarged) {
    writeSquares("edge.png", {"r."});
    addAtOrigin(Sprite::create("edge.png"))->setScale(5);
    // Scaled by 5, the red square ends at x = 50, where filtering mixes red with the clear
    // neighbour.
    const Color edge = pixelAt({50, 5});
    EXPECT_GT(edge.r, 0);
    EXPECT_LT(edge.r, 255);
    EXPECT_EQ(edge.g, 0) << "the white of the clear pixels leaked";
}

TEST_F(Sprites, ALargeOpaquePictureTakesHalfTheMemoryAndKeepsItsColoursOnAverage) {
    // Rows of an odd width, which end off a four-byte boundary, and a grey that rises by a tenth
    // of a level a column, which 16 bits cannot hold.
    constexpr int WIDTH = 601;
    constexpr int HEIGHT = 512;
    constexpr int RED_COLUMNS = 300;
    const auto grey = [](int column) { return 100 + (column - RED_COLUMNS) / 10.0; };
    Image image{WIDTH, HEIGHT, {}};
    for (int row = 0; row < HEIGHT; ++row) {
        for (int column = 0; column < WIDTH; ++column) {
            const auto level = static_cast<std::uint8_t>(std::lround(grey(column)));
            // Grey runs from 100 at column 300 to 130 at column 600, and rounding holds it for
            // about ten columns before it rises by one.
            image.pixels.push_back(column < RED_COLUMNS ? RED : Color{level, level, level});
        }
    }
    const std::size_t before = Texture::getTotalBytes();
    Sprite* sprite = Sprite::create();
    sprite->setFrame(SpriteFrame::create(Texture::create(image)));
    EXPECT_EQ(Texture::getTotalBytes() - before, std::size_t{WIDTH} * HEIGHT * 2);

    // The edge between the red and the grey at the middle of the screen.
    addAtOrigin(sprite)->setPosition({50.0f - RED_COLUMNS, 0});
    // A row is 601 * 2 = 1202 bytes. If the upload took rows as padded to 1204, each would slip by
    // one pixel, and the edge would drift by 95 between these two heights.
    EXPECT_TRUE(shows({{{48, 2}, RED}, {{48, 97}, RED}}));
    for (const int row : {2, 97}) EXPECT_LT(pixelAt({52, static_cast<float>(row)}).r, 120);
    // Each pixel is off by a step of 16 bits at most, and four by four they are not off at all.
    for (int left = 52; left < 96; left += 4) {
        double sum = 0;
        for (int dx = 0; dx < 4; ++dx) {
            for (int dy = 0; dy < 4; ++dy) {
                const Color pixel = pixelAt({static_cast<float>(left + dx) + 0.5f, 20.5f + dy});
                // A 5-bit channel has steps of 255 / 31, about 8.2 levels, which is why a single
                // pixel gets this much room.
                EXPECT_NEAR(pixel.r, std::lround(grey(left + dx - 50 + RED_COLUMNS)), 8);
                sum += pixel.r;
            }
        }
        // For left = 52 the block covers columns 302 to 305, whose greys average about 100.35.
        EXPECT_NEAR(sum / 16, grey(left + 1.5 - 50 + RED_COLUMNS), 1.5) << "at " << left;
    }
}

TEST_F(Sprites, TrimmedFramesKeepTheirMarginsWhenFlippedAndTurned) {
    writeSquares("sheet.png", {"www", "wrg", "wbb"});
    writeFile("sheet.plist", R"({"texture": "sheet.png", "frames":
        {"a": {"rect": [10, 10, 20, 20], "size": [50, 50], "offset": [10, 0]}}})");
    ASSERT_TRUE(frames().addSheet("sheet.plist"));
    Sprite* sprite = add(Sprite::createWithFrameName("a"));
    sprite->setPosition({25, 25});
    EXPECT_EQ(sprite->getContentSize(), (Size{50, 50}));
    // The offset counts from the top left of the untrimmed 50 x 50 frame, so the 20 x 20 picture
    // fills x 10 to 30 and y 30 to 50.
    EXPECT_TRUE(shows({{{9, 45}, BLACK}, {{10, 49}, RED}, {{29, 45}, GREEN}, {{15, 30}, BLUE}}));
    sprite->setFlippedX(true);
    // Flipping mirrors the margins too: the picture moves to x 20 to 40, with green now on the
    // left.
    EXPECT_TRUE(shows({{{15, 45}, BLACK}, {{25, 45}, GREEN}, {{35, 45}, RED}}));
    sprite->setRotation(90);
    // A clockwise quarter turn about (25, 25) takes (x, y) to (y, 50 - x), so green at (25, 45)
    // goes to (45, 25).
    EXPECT_TRUE(shows({{{45, 25}, GREEN}, {{45, 15}, RED}, {{35, 15}, BLUE}}));
}

TEST_F(Sprites, NineSlicesStretchTheMiddleAndShrinkBordersThatDoNotFit) {
    writeSquares("box.png", {"rbg", "bwb", "gbr", "gbr"});
    // The middle square starts 10 from the left and the top of a 30 x 40 picture, which leaves
    // borders of 10 left, right and above but 20 below.
    auto* box = addAtOrigin(NineSliceSprite::create("box.png", {{10, 10}, {10, 10}}));
    box->setContentSize({80, 90});
    EXPECT_TRUE(shows({{{9, 80}, RED}, {{70, 89}, GREEN}, {{9, 19}, GREEN}, {{70, 0}, RED}}));
    EXPECT_TRUE(shows({{{20, 85}, BLUE}, {{5, 30}, BLUE}, {{20, 30}, WHITE}, {{60, 70}, WHITE}}));
    box->setContentSize({10, 90});
    // Borders of 10 + 10 do not fit a width of 10, so they shrink to 5 each and red meets green at
    // x = 5.
    EXPECT_TRUE(shows({{{2, 85}, RED}, {{7, 85}, GREEN}, {{11, 85}, BLACK}}));
}

TEST_F(Sprites, TileMapsDrawTheirLayersAboveTheirBackground) {
    writeSquares("maps/tiles.png", {"rg", "b."});
    // Tile numbers count along the rows of the picture: 1 red, 2 green, 3 blue, 4 clear. A 0
    // leaves the cell empty.
    writeFile("maps/map.tmx", R"(<map width="3" height="2" tilewidth="10" tileheight="10">
        <tileset firstgid="1"><image source="tiles.png"/></tileset>
        <layer><data encoding="csv">1,2,0,
                                    3,1,1</data></layer>
        <layer><data encoding="csv">0,0,0,4,2,0</data></layer></map>)");
    TileMap* map = add(TileMap::create("maps/map.tmx"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getContentSize(), (Size{30, 20}));
    map->addChild(block({{0, 0}, {30, 20}}, WHITE));
    EXPECT_TRUE(shows({{{5, 15}, RED}, {{15, 15}, GREEN}, {{25, 15}, WHITE}}));
    // The second layer's clear tile lets the blue through, and its green one covers the red below.
    EXPECT_TRUE(shows({{{5, 5}, BLUE}, {{15, 5}, GREEN}, {{25, 5}, RED}}));
    map->setPosition({-15, 95});
    // Cells partly or wholly off screen must not shift the rest: x = 0 is 15 into the map, its
    // green tile, and x = 14 is 29 in, the red one.
    EXPECT_TRUE(shows({{{0, 99}, GREEN}, {{14, 95}, RED}}));
}
