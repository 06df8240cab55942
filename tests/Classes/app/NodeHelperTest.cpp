/*
 * Checks the helpers that find what a point hits, copy a bone's picture, move a node to another
 * parent, and read numbers from text. The scene tests build a scaled box or a one-bone armature
 * whose bounds can be worked out by hand, then probe just inside and outside them. The text and
 * clock tests need no engine.
 */
#include <ctime>

#include "Classes/app/NodeHelper.h"
#include "engine/armature/RigCache.h"
#include "tests/support/EngineTest.h"

using namespace vx;

class NodeHelperTest : public EngineTest {
protected:
    // Anchored in the middle, so the position is the centre of the box.
    Node* addBox(Vec2 position, Vec2 scale) {
        Node* box = add(Node::create());
        box->setContentSize({40, 20});
        box->setAnchor(anchor::MIDDLE);
        box->setPosition(position);
        box->setScale(scale);
        return box;
    }

    // The crown has two pictures, 10 and 30 wide, and doubles their size. With the small one it
    // covers 90 to 110 on both axes.
    Armature* addTooth() {
        writePicture("tooth.png", 32, 32, WHITE);
        writeFile("tooth.ExportJson", R"({"name": "tooth", "texture": "tooth.png",
            "frames": {"small": {"rect": [0, 0, 10, 10]}, "large": {"rect": [0, 0, 30, 30]}},
            "bones": [{"name": "crown", "position": [100, 100], "scale": [2, 2],
                       "displays": [{"frame": "small"}, {"frame": "large"}]}],
            "movements": []})");
        rigs().load("tooth.ExportJson");
        return add(Armature::create("tooth"));
    }
};

TEST_F(NodeHelperTest, AScaledNodeIsHitExactlyWhereItShows) {
    const Node* box = addBox({100, 100}, {0.5f, 3});
    EXPECT_EQ(NodeHelper::getNodeCenterWorld(box), (Vec2{100, 100}));
    // 40 x 20 scaled by 0.5 and 3 shows as 20 x 60, so the box spans 90 to 110 across and 70 to
    // 130 up. Unscaled bounds would fail these points.
    const std::pair<Vec2, bool> CASES[] = {
        {{109, 129}, true}, {{91, 71}, true}, {{111, 100}, false}, {{100, 131}, false}};
    for (const auto& [point, inside] : CASES)
        EXPECT_EQ(NodeHelper::isPointInNode(box, point), inside) << point;
    EXPECT_FALSE(NodeHelper::isPointInNode(nullptr, {}));
}

TEST_F(NodeHelperTest, OnlyVisibleBonesAreHit) {
    Armature* tooth = addTooth();
    EXPECT_TRUE(NodeHelper::isPointInArmature(tooth, {109, 109}));
    EXPECT_FALSE(NodeHelper::isPointInArmature(tooth, {112, 109}));
    tooth->getBone("crown")->setVisible(false);
    EXPECT_FALSE(NodeHelper::isPointInArmature(tooth, {109, 109}));
    EXPECT_TRUE(log.has("bone crown not visible"));
}

TEST_F(NodeHelperTest, ACopyOfADisplayStandsByItself) {
    Bone* crown = addTooth()->getBone("crown");
    const RefPtr<Sprite> copy = NodeHelper::getNewDisplaySprite(crown);
    // Switches the bone to the large picture after copying. The copy keeps the small one, at the
    // origin and without the bone's scale, hence 10 wide from -5.
    crown->setDisplayIndex(1);
    player.step();
    EXPECT_EQ(copy->getWorldBox(), (Rect{{-5, -5}, {10, 10}}));

    // Without a display there is nothing to copy, and the result is null.
    crown->setDisplayIndex(Bone::NO_DISPLAY);
    EXPECT_FALSE(NodeHelper::getNewDisplaySprite(crown));
}

TEST_F(NodeHelperTest, ANewParentLeavesTheNodeWhereItIsWithItsTimers) {
    Node* node = addBox({300, 200}, {1, 1});
    Node* parent = addBox({100, 100}, {2, 2});
    node->getTimers().once("later", 1, [] {});
    NodeHelper::convertToNewParent(node, parent);
    EXPECT_EQ(node->getParent(), parent);
    // The new parent is moved and scaled, so the node's local position has to change for its world
    // position to stay.
    EXPECT_TRUE(isNear(node->getWorldPosition(), {300, 200}));
    // Taking a node out of its parent must not cost it the timers that are still running.
    EXPECT_TRUE(node->getTimers().has("later"));
}

TEST(NodeHelperText, ReadsWholeNumbersBetweenDelimiters) {
    // Neighbouring delimiters count as one, 3.9 loses its fraction, and the missing fourth number
    // is 0.
    EXPECT_EQ(NodeHelper::stringToRect("{1, -2},,3.9", "{}, "), (Rect{{1, -2}, {3, 0}}));
    EXPECT_EQ(NodeHelper::stringToPoint("4;5;6", ";"), (Vec2{4, 5}));
    // Each channel wraps to a byte: 257 becomes 1 and -1 becomes 255.
    EXPECT_EQ(NodeHelper::stringToColor3B("257,-1", ","), (Color{1, 255, 0}));
}

TEST(NodeHelperClock, MillisecondsDoNotOverflow) {
    const std::time_t before = std::time(nullptr);
    // Today's seconds times 1000 do not fit in 32 bits. Dividing back gives at least the earlier
    // second if nothing was lost.
    EXPECT_GE(NodeHelper::milliSecondNow() / 1000, before);
}
