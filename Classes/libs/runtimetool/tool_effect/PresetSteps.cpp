/*
 * Supplies the small steps from which effect bodies are composed. Some change the tool's pictures
 * at once, some start actions on them, and some only build an action for `play` to run in
 * sequence. They work on the resting, select and use pictures, which are read once when the steps
 * object is built.
 */
#include "Classes/libs/runtimetool/tool_effect/PresetSteps.h"

#include "Classes/libs/runtimetool/tool_core/ToolManager.h"

using namespace vx;

namespace {

void setVisible(std::initializer_list<Node*> pictures, bool visible) {
    for (Node* picture : pictures) {
        if (picture) picture->setVisible(visible);
    }
}

}  // namespace

void PresetSteps::show(Pictures pictures) {
    setVisible(pictures, true);
}

void PresetSteps::hide(Pictures pictures) {
    setVisible(pictures, false);
}

// A node's position is where its anchor lies, so the way from `ofPicture` to the anchor is added
// to the tool's point. For a picture 100 wide with its anchor at 0.5 and `ofPicture` at 0, that is
// 50 to the right.
void PresetSteps::align(Node* picture, Vec2 ofPicture, Vec2 ofTool) {
    picture->setPosition(tool.getContentSize().at(ofTool) +
                         picture->getContentSize().at(picture->getAnchor() - ofPicture));
}

void PresetSteps::fadeOut(Node* picture, float seconds) {
    picture->runAction(act::fadeOut(seconds));
}

void PresetSteps::turnTo(float degrees, float seconds) {
    tool.moveUseToTouchPosIn(seconds);
    use->runAction(act::rotateTo(seconds, degrees));
}

void PresetSteps::liftAndRock() {
    hide({resting});
    show({select, use});
    play(select, {act::moveTo(0.5f, tool.getOriginPos(select) + Vec2{0, 20}), rock(1, 15, 2)});
    follow();
}

void PresetSteps::blink() {
    resting->runAction(act::forever(act::sequence(
        {act::delay(0.25f), act::fadeTo(0.85f, 25), act::delay(0.25f), act::fadeIn(0.85f)})));
}

void PresetSteps::play(Node* picture, const std::vector<Action*>& actions) {
    picture->runAction(act::sequence(actions));
}

Action* PresetSteps::goHome(Sprite* picture, float seconds) const {
    return act::moveTo(seconds, tool.getOriginPos(picture));
}

Action* PresetSteps::hopTo(Sprite* whose, float height) const {
    return act::jumpTo(0.5f, tool.getOriginPos(whose), height, 2);
}

// `rock(1, 15, 2)` turns to 15 degrees in 1 s, to -15 in 2 s and back to 0 in 1 s, so the next
// round starts without a jerk.
Action* PresetSteps::rock(float outSeconds, float degrees, float acrossSeconds) {
    return act::forever(
        act::sequence({act::rotateTo(outSeconds, degrees), act::rotateTo(acrossSeconds, -degrees),
                       act::rotateTo(outSeconds, 0)}));
}

Action* PresetSteps::showing(Node* picture) {
    // The weak pointer turns null if the picture dies before the action runs, and `show` skips
    // null.
    return act::call([picture = WeakPtr<Node>(picture)] { show({picture}); });
}

Action* PresetSteps::makingOpaque(Node* picture) {
    return act::call([picture] { makeOpaque(picture); });
}

Action* PresetSteps::unlocking() const {
    return act::call([&locked = tool] { locked.setActionLock(false); });
}

bool PresetSteps::isActive() const {
    return ToolManager::getInstance()->isActive(&tool);
}

// While `continuing`, an active tool stays active but the result is still false, so callers that
// return on false leave it as it is.
bool PresetSteps::toggleActive() {
    if (isActive()) {
        if (!continuing) ToolManager::getInstance()->exitActive();
        return false;
    }
    ToolManager::getInstance()->enterActive(&tool);
    return true;
}
