/*
 * Builds small scenes of coloured blocks and checks the pixels that come out as well as the draw
 * calls a frame needs. Points passed to shows count y upwards, while images read back are indexed
 * from their top row. The visible area ends at 100 both ways, so positions beyond that are off
 * screen on purpose.
 */
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "tests/support/DrawingTest.h"

using namespace vx;

using Rendering = DrawingTest;

TEST_F(Rendering, NeighboursWithOneTextureShareADrawCall) {
    writeSquares("a.png", {"r"});
    for (const int opacity : {255, 100, 255}) add(Sprite::create("a.png"))->setOpacity(opacity);
    EXPECT_EQ(countDrawCalls(), 1);
    add(ColorLayer::create(RED));
    add(ColorLayer::create({0, 0, 255, 100}));
    add(Sprite::create("a.png"));
    // Three runs in drawing order: the first sprites, the two colour layers together, then the
    // last sprite, which cannot join the first run because it lies over the layers.
    EXPECT_EQ(countDrawCalls(), 3);
}

TEST_F(Rendering, AFullBatchIsFollowedByAnother) {
    writePicture("dot.png", 2, 2, RED);
    for (std::size_t i = 0; i < Pipeline::MOST_QUADS; ++i) add(Sprite::create("dot.png"));
    // The last quad of the full batch and the first of the next get places of their own, so a quad
    // lost at the seam would show.
    scene->getChildren().back()->setPosition({30, 30});
    add(Sprite::create("dot.png"))->setPosition({50, 50});
    EXPECT_EQ(countDrawCalls(), 2);
    EXPECT_TRUE(shows({{{30, 30}, RED}, {{50, 50}, RED}}));
}

TEST_F(Rendering, WhatCannotBeSeenIsNotSubmitted) {
    for (const Vec2 corner : {Vec2{-20, 0}, {0, -20}, {0, 100}})
        add(block({corner, {20, 20}}, RED));
    add(block({{0, 0}, {20, 20}}, RED))->setOpacity(0);
    Sprite* beside = add(block({{101, 40}, {20, 20}}, RED));
    EXPECT_EQ(countDrawCalls(), 0);
    // Turned about its middle at x = 111, the square reaches 14.1 to the left, to about 96.9.
    beside->setRotation(45);
    EXPECT_EQ(countDrawCalls(), 1) << "its corner now reaches the screen";
}

TEST_F(Rendering, APassThatIsNotRasterisedLeavesTheScreenAlone) {
    Sprite* sprite = add(block({{0, 0}, {100, 100}}, WHITE));
    ASSERT_EQ(countDrawCalls(), 1);
    sprite->setColor(RED);
    player.step();
    // The step counts the red sprite's draw call, yet the pixels are still those of the earlier
    // white frame.
    EXPECT_EQ(renderer().readScreen().at(50, 50), WHITE);
    EXPECT_EQ(renderer().getDrawCallCount(), 1);
}

TEST_F(Rendering, TheDesignResolutionScalesPictureAndTouchesAlike) {
    view().setDesignResolution({50, 50});
    add(block({{10, 30}, {10, 10}}, RED));
    EXPECT_TRUE(shows({{{15, 35}, RED}, {{9, 35}, BLACK}, {{15, 29}, BLACK}}));
    // Touches arrive as fractions from the top left: 0.3 * 50 = 15 across and (1 - 0.3) * 50 = 35
    // up.
    EXPECT_TRUE(isNear(view().toWorld({0.3f, 0.3f}), {15, 35}));
}

TEST_F(Rendering, ACanvasGivesStraightAlphaTopRowFirstAndSparesTheScreen) {
    add(ColorLayer::create(BLUE));
    const RefPtr<Node> node = Node::create();
    node->addChild(block({{0, 0}, {10, 10}}, RED));
    node->addChild(block({{140, 10}, {10, 10}}, {0, 255, 0, 128}));
    const Image image = drawOffscreen(*node, 150, 20);
    EXPECT_EQ(image.at(5, 15), RED);
    // Row 5 from the top of 20 is about y = 14, inside the second block. Its green is still 255,
    // not multiplied down to 128 by its alpha.
    EXPECT_EQ(image.at(145, 5), (Color{0, 255, 0, 128}));
    EXPECT_EQ(image.at(5, 5), CLEAR);
    EXPECT_TRUE(shows({{{5, 5}, BLUE}, {{95, 95}, BLUE}}));
    EXPECT_TRUE(drawOffscreen(*node, 100000, 100000).pixels.empty());
}

TEST_F(Rendering, TexturesThatOutliveTheEngineDoNotDisturbTheNext) {
    RefPtr<Sprite> survivor = block({{0, 0}, {10, 10}}, RED);
    engine.reset();
    engine.emplace(Engine::Config{resources.path(), saves.path()});
    ASSERT_TRUE(view().open({.title = "again", .size = Size{100, 100}, .offscreen = true}));
    scene = Scene::create();
    stage().replace(scene);
    add(block({{20, 0}, {10, 10}}, GREEN));
    add(survivor.get());
    player.step();
    EXPECT_TRUE(shows({{{5, 5}, BLACK}, {{25, 5}, GREEN}}));

    // Drops the local reference and the scene's in one statement, so the old engine's texture dies
    // while the new engine is drawing with its own.
    std::exchange(survivor, nullptr)->removeFromParent();
    player.step();
    EXPECT_TRUE(shows({{{25, 5}, GREEN}}));
}
