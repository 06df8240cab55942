/*
 * Moves a tall tile map by drags, by following a node, by glides to a target and by the run from
 * top to bottom, then compares its position with the expected one. The screen is 640 x 960 and the
 * map 1000 x 2000, so vertical positions run from 960 - 2000 = -1040 to 0. Finished movements are
 * counted through the shared arrive callback.
 */
#include "Classes/app/AdapterScreen.h"
#include "Classes/libs/kfr_extends/ScrollMap.h"
#include "tests/support/EngineTest.h"

using namespace vx;
using namespaceBQ::ScrollMap;

class Scrolling : public EngineTest {
protected:
    /// A map of 1000 x 2000 points.
    Scrolling() {
        AdapterScreen::getInstance()->setUpScreenAdapter(640, 960);
        writePicture("tile.png", 1000, 1000, WHITE);
        writeFile(
            "map.tmx",
            R"(<map orientation="orthogonal" width="1" height="2" tilewidth="1000" tileheight="1000">
            <tileset firstgid="1" tilewidth="1000" tileheight="1000"><image source="tile.png"/></tileset>
            <layer width="1" height="2"><data encoding="csv">1,1</data></layer></map>)");
        map = add(ScrollMap::create("map.tmx"));
        target = add(Node::create());
    }

    Vec2 position() const { return map->getTileMap()->getPosition(); }

    ScrollMap* map;
    Node* target;
    int arrivals = 0;
    const std::function<void()> arrive = [this] { ++arrivals; };
};

TEST_F(Scrolling, DragsMoveItAlongItsAxisUpToItsEnds) {
    player.swipe({100, 900}, {300, 100});
    EXPECT_TRUE(isNear(position(), {320, -800}));
    // Another 800 would lead to -1600, so the map stops at its end, -1040. The sideways part of
    // the drag is ignored.
    player.swipe({100, 900}, {300, 100});
    EXPECT_TRUE(isNear(position(), {320, -1040}));
    map->scroll({0, 5000});
    EXPECT_TRUE(isNear(position(), {320, 0}));
}

TEST_F(Scrolling, NothingDisturbsTheRunFromTopToBottom) {
    map->scrollTop2Bottom(10, arrive);
    // Neither this glide nor the drag below may interrupt the run; as both movements share the
    // callback, an accepted glide would show up in the count.
    map->centerTarget(target, 5000, arrive);
    player.down({100, 100});
    player.move({100, 900});
    player.wait(0.95);
    EXPECT_EQ(arrivals, 0);
    player.wait(0.2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(position().y, 0);
}

TEST_F(Scrolling, FollowsANodeAndOutlivesIt) {
    map->scrollWithTarget(target);
    target->setPosition({50, 1000});
    player.step();
    // Centring y = 1000 on a screen with its middle at 480 gives 480 - 1000 = -520.
    EXPECT_EQ(position(), (Vec2{320, -520}));
    // The followed node goes away while the map still follows it; the map must keep its place and
    // accept drags again after the finish call.
    target->removeFromParent();
    player.wait(0.1);
    map->finishScrollWithTarget();
    player.swipe({100, 100}, {100, 200});
    EXPECT_TRUE(isNear(position(), {320, -420}));
}

TEST_F(Scrolling, AGlideArrivesOnEveryAxis) {
    using enum ScrollMap::Direction;
    // The target at (500, 1000) gives 320 - 500 = -180 and 480 - 1000 = -520. An axis that does
    // not scroll rests at the screen's middle, 320 or 480.
    const std::pair<ScrollMap::Direction, Vec2> CASES[] = {
        {Vertical, {320, -520}}, {Horizontal, {-180, 480}}, {Both, {-180, -520}}};
    target->setPosition({500, 1000});
    for (const auto& [direction, goal] : CASES) {
        map->setDirection(direction);
        map->centerTarget(target, 7, arrive);
        player.step();
        EXPECT_EQ(arrivals, 0);
        player.wait(2);
        EXPECT_EQ(std::exchange(arrivals, 0), 1);
        EXPECT_EQ(position(), goal);
    }
}
