/*
 * Checks which touch listeners are asked, in what order, and what they hear afterwards. Each
 * listener appends letters to one shared string, so a single comparison covers both who was told
 * and when. The player plays the finger, pressing, moving and lifting it.
 */
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

using namespace vx;
using Swallow = TouchListener::Swallow;

namespace {

class Touches : public EngineTest {
protected:
    /// Notes its letter when asked, then "m", "e" and "c" for moves, the end and a cancel.
    TouchListener* listen(Node* node, char letter, bool claims, Swallow swallow = Swallow::No) {
        // The letter and the claim are copied, as the handler runs long after this call has
        // returned.
        TouchListener* listener = node->listenToTouch(swallow, [=, this](Touch&) {
            heard += letter;
            return claims;
        });
        listener->onMoved = [this](Touch&) { heard += 'm'; };
        listener->onEnded = [this](Touch&) { heard += 'e'; };
        listener->onCancelled = [this](Touch&) { heard += 'c'; };
        return listener;
    }

    std::string heard;
};

}  // namespace

// The order follows the nodes' depth: 5, 1, the scene itself, then -1. Nobody claims the touch, so
// no move or end is noted.
TEST_F(Touches, ListenersAreAskedFromTheTopDownVisibleOrNot) {
    listen(add(Node::create(), -1), 'D', false);
    listen(scene, 'C', false);
    listen(add(Node::create(), 5), 'A', false);
    Node* hidden = add(Node::create(), 1);
    hidden->setVisible(false);
    listen(hidden, 'B', false);
    player.swipe({0, 0}, {9, 9});
    EXPECT_EQ(heard, "ABCD");
}

// Among equals the node added last is on top. A declines, so its wish to swallow counts for
// nothing; B claims and lets the touch through; C claims and swallows, so D is never asked. The
// one move and the end then reach B and C each.
TEST_F(Touches, OnlyAClaimThatSwallowsKeepsItFromThoseBelow) {
    listen(add(Node::create()), 'D', true);
    listen(add(Node::create()), 'C', true, Swallow::Yes);
    listen(add(Node::create()), 'B', true);
    listen(add(Node::create()), 'A', false, Swallow::Yes);
    player.swipe({0, 0}, {9, 9}, 1);
    EXPECT_EQ(heard, "ABCmmee");
}

TEST_F(Touches, ASecondFingerIsIgnored) {
    listen(scene, 'A', true);
    player.down({1, 1});
    player.down({5, 5});
    player.up();
    EXPECT_EQ(heard, "Ae");
}

TEST_F(Touches, AHandlerMayRemoveListeners) {
    listen(scene, 'B', true);
    add(Node::create())->listenToTouch(Swallow::No, [&](Touch&) {
        // This removes the scene's listener while the touch is still being handed down, so B must
        // not be asked any more.
        scene->removeAllListeners();
        return true;
    });
    TouchListener* top = listen(add(Node::create()), 'A', true);
    // Takes the place of the handler that notes "m", and ends the listener during its first move,
    // so no "e" follows either.
    top->onMoved = [&](Touch&) { top->remove(); };
    player.swipe({0, 0}, {9, 9});
    EXPECT_EQ(heard, "A");
}

TEST_F(Touches, GoingToTheBackgroundCancels) {
    listen(scene, 'A', true);
    player.down({1, 1});
    player.goToBackground();
    player.returnToForeground();
    // The touch ended with the cancel, so neither this move nor the lift may be heard.
    player.move({5, 5});
    player.up();
    EXPECT_EQ(heard, "Ac");
}
