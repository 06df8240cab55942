/*
 * Checks the two ways of hiding what lies outside an area: stencils, which go by a node's shape,
 * and scissors, which go by a rectangle. Each test builds a small tree of coloured layers and
 * blocks and then looks at single pixels on both sides of the edges. Nodes drawn after a clipped
 * one show whether the clipping ended with it.
 */
#include "engine/render/Canvas.h"
#include "engine/render/View.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "tests/support/DrawingTest.h"

using namespace vx;

namespace {

class ScissorNode : public Node {
public:
    explicit ScissorNode(const Rect& rect) : rect(rect) {}

    // The push and the pop enclose the whole visit, so the rectangle holds for this node and its
    // children but not for what is drawn next. It is passed on without the parent's transform.
    void visit(Renderer& renderer, const Affine& parentTransform, float parentOpacity) override {
        renderer.pushScissor(rect);
        Node::visit(renderer, parentTransform, parentOpacity);
        renderer.popScissor();
    }

private:
    Rect rect;
};

}  // namespace

using Clipping = DrawingTest;

TEST_F(Clipping, AStencilCountsByItsRectangleOrByItsPixels) {
    // One opaque square of 10 by 10 and one clear one beside it, so the picture is 20 wide but
    // only its left half has ink.
    writeSquares("mask.png", {"g."});
    Sprite* stencil = Sprite::create("mask.png");
    stencil->setAnchor(anchor::BOTTOM_LEFT);
    ClippingNode* clip = add(ClippingNode::create(stencil));
    clip->setPosition({0, 50});
    clip->addChild(ColorLayer::create(RED));
    EXPECT_TRUE(shows({{{5, 55}, RED}, {{15, 55}, RED}, {{25, 55}, BLACK}}));
    clip->setAlphaThreshold(0.5f);
    EXPECT_TRUE(shows({{{5, 55}, RED}, {{15, 55}, BLACK}, {{25, 55}, BLACK}}));
    // Inverting also shows what lies outside the stencil's rectangle, so 25 turns red along with
    // the clear half.
    clip->setInverted(true);
    EXPECT_TRUE(shows({{{5, 55}, BLACK}, {{15, 55}, RED}, {{25, 55}, RED}}));
    clip->setStencil(nullptr);
    EXPECT_TRUE(shows({{{5, 55}, RED}}));
}

TEST_F(Clipping, StencilsNestAndEndWithTheirNode) {
    ClippingNode* outer = add(ClippingNode::create(block({{0, 0}, {40, 100}}, WHITE)));
    const auto addInner = [&](const Rect& rect, Color color) {
        ClippingNode* inner = ClippingNode::create(block(rect, WHITE));
        inner->addChild(ColorLayer::create(color));
        outer->addChild(inner);
        return inner;
    };
    // Inside the outer 40 columns, red fills what is above 40 and green what is below 10. At 15
    // neither shows, so it stays black. The blue block is a child of the outer node and is cut
    // only by that one, at x = 40.
    addInner({{0, 0}, {100, 40}}, RED)->setInverted(true);
    addInner({{0, 0}, {100, 10}}, GREEN);
    outer->addChild(block({{0, 20}, {100, 10}}, BLUE));
    add(block({{90, 90}, {10, 10}}, WHITE));
    EXPECT_TRUE(shows({{{5, 5}, GREEN}, {{5, 15}, BLACK}, {{5, 25}, BLUE}, {{5, 50}, RED}}));
    EXPECT_TRUE(shows({{{50, 5}, BLACK}, {{50, 25}, BLACK}, {{50, 50}, BLACK}, {{95, 95}, WHITE}}));

    const Image canvas = drawOffscreen(*outer, 100, 100);
    // Image rows count from the top, so row 95 is height 5 on the stage.
    EXPECT_EQ(canvas.at(5, 95), GREEN);
    EXPECT_EQ(canvas.at(50, 95), CLEAR);
}

TEST_F(Clipping, AStencilsTimersRunWhileItsNodeIsOnStage) {
    Node* stencil = Node::create();
    int ticks = 0;
    // The stencil is no child of the node, yet its timer, due in each step, must run exactly while
    // the node is on stage.
    stencil->getTimers().every("tick", 0, [&](float) { ++ticks; });
    const RefPtr<ClippingNode> clip = add(ClippingNode::create(stencil));
    player.step();
    clip->removeFromParent();
    player.step();
    EXPECT_EQ(ticks, 1);
}

TEST_F(Clipping, ScissorsNestInPointsAndCullWhatTheyHide) {
    view().setDesignResolution({200, 200});
    // The outer rectangle covers 20 to 100 both ways. Together with the inner one, 60 to 160
    // across and 0 to 60 up, it leaves 60 to 100 by 20 to 60 for the green.
    Node* outer = add(make<ScissorNode>(Rect{{20, 20}, {80, 80}}));
    Node* inner = make<ScissorNode>(Rect{{60, 0}, {100, 60}});
    outer->addChild(ColorLayer::create(RED));
    outer->addChild(inner);
    inner->addChild(ColorLayer::create(GREEN));
    inner->addChild(block({{20, 20}, {20, 20}}, WHITE));
    outer->addChild(block({{0, 80}, {200, 10}}, BLUE));
    add(block({{180, 180}, {20, 20}}, WHITE));
    EXPECT_TRUE(shows({{{18, 30}, BLACK}, {{20, 30}, RED}, {{60, 58}, GREEN}, {{60, 60}, RED}}));
    EXPECT_TRUE(
        shows({{{100, 30}, BLACK}, {{30, 84}, BLUE}, {{110, 84}, BLACK}, {{190, 190}, WHITE}}));
    // Five things are added, but the white block under the inner node ends at 40, left of where
    // that scissor begins, and costs no draw call.
    EXPECT_EQ(countDrawCalls(), 4);
}
