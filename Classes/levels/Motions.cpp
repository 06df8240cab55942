/*
 * Builds short engine actions and runs them on a node; whatever must follow a motion is chained
 * behind it in the same sequence.
 */
#include "Classes/levels/Motions.h"

#include "engine/actions/Actions.h"

using namespace vx;

void vibrate(Node& node, float seconds) {
    constexpr Vec2 SHAKE{-2, 0};
    node.runAction(
        act::forever(act::sequence({act::moveBy(seconds, SHAKE), act::moveBy(seconds, -SHAKE)})));
}

// One turn and its return take 0.7 seconds, so three times means 2.1 seconds before `done` is
// called.
void rock(Node& node, float degrees, int times, std::function<void()> done) {
    constexpr float SECONDS = 0.35f;
    Action* once =
        act::sequence({act::rotateBy(SECONDS, degrees), act::rotateBy(SECONDS, -degrees)});
    node.runAction(act::sequence({act::repeat(once, times), act::call(std::move(done))}));
}

void tilt(Node& node) {
    node.runAction(act::rotateBy(0.15f, -15));
}

void fall(Node& piece, float seconds) {
    constexpr Vec2 DROP{0, -100};
    constexpr float HOP_HEIGHT = 100;
    Action* tumble =
        act::together({act::jumpBy(seconds, DROP, HOP_HEIGHT, 1), act::rotateBy(seconds, 360)});
    piece.runAction(act::sequence({tumble, act::removeSelf()}));
}
