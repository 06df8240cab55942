/*
 * Checks how positions given in design units land on screens of different shapes, how a node is
 * placed beside another, and when a touch hits a node. The screen test runs once for each Device,
 * whose pixels size the engine before the adapter is set up for a design of 640 x 960.
 */
#include "Classes/app/AdapterScreen.h"
#include "Classes/app/TouchUtils.h"
#include "Classes/app/VisibleRect.h"
#include "tests/support/EngineTest.h"

using namespace vx;

// A screen and what it should give: its size in design units, and the lower left corner of the
// centred design box in those units.
struct Device {
    Size pixels;
    Vec2 points;
    Vec2 offset;
};

// Lets the test framework print a parameter in its messages; the pixels are enough to tell the
// devices apart.
std::ostream& operator<<(std::ostream& out, const Device& device) {
    return out << device.pixels;
}

class OnDevice : public testing::WithParamInterface<Device>, public EngineTest {
protected:
    OnDevice() : EngineTest(GetParam().pixels) {}
};

TEST_P(OnDevice, TheDesignBoxIsCentredAndEdgesAreTheScreens) {
    const auto [pixels, points, offset] = GetParam();
    AdapterScreen::getInstance()->setUpScreenAdapter(640, 960);

    EXPECT_TRUE(isNear(VisibleRect::rightTop(), points));
    EXPECT_TRUE(isNear(_G_GetDesignCenter(), points / 2));
    // BORDER_DESIGN measures from the corner of the design box, hence the offset. Right and top
    // measure inwards from the screen's far corner.
    EXPECT_TRUE(
        isNear(_G_GetPosition(10, 50, BORDER_DESIGN, BORDER_DESIGN), offset + Vec2{10, 50}));
    EXPECT_TRUE(isNear(_G_GetPosition(10, 50, BORDER_RIGHT, BORDER_TOP), points - Vec2{10, 50}));
    EXPECT_TRUE(isNear(_G_GetPosition(10, 50, BORDER_NONE, BORDER_NONE), {10, 50}));
    // All edges at once act like none: the position comes back unchanged.
    const auto allEdges = BorderType(BORDER_LEFT | BORDER_RIGHT | BORDER_TOP | BORDER_BOTTOM);
    EXPECT_TRUE(isNear(_G_GetPosition(10, 50, allEdges, allEdges), {10, 50}));
}

// The tighter side sets the scale. For 1080 x 1920 it is 1080 / 640 = 1.6875, so the height is
// 1920 / 1.6875 = 1137.78 and the offset (1137.78 - 960) / 2 = 88.89. For 1536 x 2048 the height
// decides, which leaves 40 at each side.
INSTANTIATE_TEST_SUITE_P(Screens, OnDevice,
                         testing::Values(Device{{320, 480}, {640, 960}, {0, 0}},
                                         Device{{1080, 1920}, {640, 1137.78f}, {0, 88.89f}},
                                         Device{{1536, 2048}, {720, 960}, {40, 0}}));

using Positioning = EngineTest;

TEST_F(Positioning, ANodeGoesBesideAnother) {
    Node* reference = Node::create();
    reference->setPosition({100, 200});
    reference->setContentSize({40, 80});
    reference->setAnchor({0.25f, 0.75f});
    Node* node = Node::create();
    node->setContentSize({20, 8});

    // The reference's anchor counts for the node too. Location 4 gives x = 100 + 40 * 0.75 + 5 +
    // 20 * 0.25 = 140. In 6, which is 2 and 4 together, the vertical part wins, and 0 moves the
    // node back to the origin.
    const std::pair<int, Vec2> CASES[] = {{1, {70, 200}},  {2, {100, 231}}, {4, {140, 200}},
                                          {8, {100, 133}}, {6, {100, 231}}, {0, {0, 0}}};
    for (const auto& [location, expected] : CASES) {
        AdapterScreen::getInstance()->setPositionByNode(node, reference, 5,
                                                        kRelativeLocationType(location));
        EXPECT_EQ(node->getPosition(), expected) << location;
    }
}

TEST_F(Positioning, ATouchOnTheEdgeIsInside) {
    Node* node = add(Node::create());
    node->setContentSize({10, 10});
    // Scaled by 2, the box of 10 reaches to 20, and that edge still belongs to it.
    node->setScale(2);
    EXPECT_TRUE(TouchUtils::checkTouchInNode(*make<Touch>(Vec2{20, 20}), node));
    EXPECT_FALSE(TouchUtils::checkTouchInNode(*make<Touch>(Vec2{21, 20}), node));
}
