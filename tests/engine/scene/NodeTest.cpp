/*
 * Checks how nodes are placed, ordered, paused and freed. A test adds nodes to the running scene
 * and lets the player's steps, taps and swipes drive their timers, actions and touch listeners.
 * Geometry and child order are read straight after a setter, without a step, whereas callbacks
 * need the player to run.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "tests/support/EngineTest.h"

using namespace vx;
using testing::ElementsAre;

using Nodes = EngineTest;

TEST_F(Nodes, WorldPointsFollowAnchorScaleAndClockwiseRotationAtOnce) {
    Node* parent = add(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    child->setContentSize({40, 20});
    child->setAnchor(anchor::MIDDLE);
    child->setPosition({10, 0});
    parent->setPosition({100, 100});
    parent->setScale(2);
    child->setRotation(90);

    // (40, 10) is 20 to the right of the anchor. A clockwise quarter turn makes that (0, -20), the
    // child's position adds (10, 0), and the parent doubles (10, -20) and adds 100, giving (120,
    // 60).
    EXPECT_TRUE(isNear(child->toWorld({40, 10}), {120, 60}));
    EXPECT_TRUE(isNear(child->toLocal({120, 60}), {40, 10}));
    // Turned, the box covers x 100 to 140 and y 60 to 140. Without the turn it would be x 80 to
    // 160 and y 80 to 120, and both answers would be reversed.
    EXPECT_TRUE(child->containsWorldPoint({120, 135}));
    EXPECT_FALSE(child->containsWorldPoint({145, 100}));
    // A scale of zero cannot be inverted, so even the point at the anchor has to count as outside.
    child->setScale(0);
    EXPECT_FALSE(child->containsWorldPoint({120, 100}));
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerUntilToldOtherwise) {
    Layer* layer = add(Layer::create());
    layer->setPosition({10, 20});
    EXPECT_EQ(layer->getWorldBox(), (Rect{{10, 20}, {640, 960}}));
    layer->setPlacedByAnchor(true);
    EXPECT_EQ(layer->getWorldBox().center(), (Vec2{10, 20}));
}

TEST_F(Nodes, ChildrenAreOrderedByZThenByArrival) {
    Node* a = add(Node::create(), 1);
    Node* b = add(Node::create(), 0);
    Node* c = add(Node::create(), 1);
    EXPECT_THAT(scene->getChildren(), ElementsAre(b, a, c));
    // A changed z counts as a new arrival, so b goes behind a and c although it was added before
    // c.
    b->setZOrder(1);
    EXPECT_THAT(scene->getChildren(), ElementsAre(a, c, b));
}

TEST_F(Nodes, AChildThatOutlivesItsParentHasNone) {
    const RefPtr<Node> child = Node::create();
    // No variable holds the parent, so the child is what survives once the step has run.
    Node::create()->addChild(child);
    player.step();
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(Nodes, AnyCallbackMayRemoveItsOwnNode) {
    using Callback = std::function<void()>;
    const std::function<void(Node*, Callback)> ways[] = {
        [](Node* node, Callback call) { node->getTimers().every("", 0, [=](float) { call(); }); },
        [](Node* node, Callback call) { node->runAction(act::forever(act::after(0.001f, call))); },
        [](Node* node, Callback call) {
            node->swallowTouches()->onMoved = [=](Touch&) { call(); };
        }};
    for (const auto& install : ways) {
        const WeakPtr<Node> node = add(Node::create());
        int calls = 0;
        install(node, [&] {
            node->removeFromParent();
            // Runs after the removal, so the node has to stay alive until its callback returns.
            // Freed too early, the weak pointer would already be empty here.
            node->setTag(++calls);
        });
        player.swipe({0, 0}, {100, 100});
        // The swipe goes on after the first call, so a timer, action or listener still at work
        // would raise this count.
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(node);
    }
}

namespace {

/// Counts its timer's calls, how far its action has come, and the touches it heard.
struct Busy : Node {
    Busy() {
        scheduleUpdate();
        runAction(act::forever(act::moveBy(1, {60, 0})));
        // Returns the assigned true to claim the touch, without swallowing it, so parent, child
        // and nodes left from earlier rounds can hear the same tap.
        listenToTouch(TouchListener::Swallow::No, [this](Touch&) { return touched = true; });
    }
    void update(float) override { updated = true; }

    /// "t" for timers, "a" for actions and "l" for listeners, where they ran since the last call.
    std::string takeActivity() {
        // The action adds 60 a second to x, and the reset below makes the next call see new
        // movement alone.
        const bool moved = getPosition().x > 0;
        setPosition({});
        return std::string(std::exchange(updated, false) ? "t" : "") + (moved ? "a" : "") +
               (std::exchange(touched, false) ? "l" : "");
    }

    bool updated = false;
    bool touched = false;
};

}  // namespace

TEST_F(Nodes, TimersActionsAndListenersPauseSeparatelyAndNotForChildren) {
    const std::pair<std::function<void(Node&)>, const char*> cases[] = {
        {[](Node& node) { node.getTimers().pause(); }, "al"},
        {&Node::pauseActions, "tl"},
        {&Node::pauseListeners, "ta"},
        {&Node::pause, ""}};
    for (const auto& [pause, stillRunning] : cases) {
        Busy* parent = add(make<Busy>());
        Busy* child = make<Busy>();
        parent->addChild(child);
        pause(*parent);
        player.tap({});
        EXPECT_EQ(parent->takeActivity(), stillRunning);
        EXPECT_EQ(child->takeActivity(), "tal");

        // Without cleanup the node keeps its timers, action and listener, so that adding it again
        // has something to resume.
        parent->removeFromParent(Node::Cleanup::No);
        add(parent);
        player.tap({});
        EXPECT_EQ(parent->takeActivity(), "tal") << "entering resumes all three";
    }
}

TEST_F(Nodes, NothingRunsOffStage) {
    const RefPtr<Busy> node = make<Busy>();
    player.tap({});
    EXPECT_EQ(node->takeActivity(), "");
}
