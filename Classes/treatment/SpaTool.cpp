/*
 * Makes a draggable tool out of touches. Both ways of creating it set up the same listener, and
 * differ only in whether the pictures are files or sprite frames. An accepted touch shows the tool
 * in use, drags `usingSprite` along, and reports to callbacks which rect it enters, moves in or
 * leaves. `eventEnded` is shared by the handlers: an accepted touch clears it, and while it is
 * set, moves and the end of the touch are ignored.
 */
#include "Classes/treatment/SpaTool.h"

#include "Classes/app/NodeHelper.h"
#include "Classes/libs/CallIfSet.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

using namespace vx;

namespace {

constexpr float SOUND_DELAY = 0.1f;

}  // namespace

SpaTool* SpaTool::create(const std::string& normal, const std::string& selected,
                         const std::string& inUse) {
    return createWith<SpaTool>(
        [&](SpaTool& tool) { return tool.initTool(normal, selected, inUse); });
}

SpaTool* SpaTool::createWithSpriteFrameName(const std::string& normal, const std::string& selected,
                                            const std::string& inUse) {
    return createWith<SpaTool>(
        [&](SpaTool& tool) { return tool.initToolWithSpriteFrameName(normal, selected, inUse); });
}

bool SpaTool::initTool(const std::string& normal, const std::string& selected,
                       const std::string& inUse) {
    listen();
    return initPictures(&Sprite::setFile, normal, selected, inUse);
}

bool SpaTool::initToolWithSpriteFrameName(const std::string& normal, const std::string& selected,
                                          const std::string& inUse) {
    listen();
    return initPictures(&Sprite::setFrameName, normal, selected, inUse);
}

void SpaTool::listen() {
    TouchListener* listener = listenToTouch(TouchListener::Swallow::Yes,
                                            [this](Touch& touch) { return toolTouchBegin(touch); });
    listener->onMoved = [this](Touch& touch) { toolTouchMove(touch); };
    // A cancelled touch ends like a lifted one, so the tool does not stay in its pressed state.
    listener->onEnded = listener->onCancelled = [this](Touch& touch) { toolTouchEnd(touch); };
}

// The first visible picture, in this order. Null when all are hidden, and then the tool cannot be
// touched.
Sprite* SpaTool::getTouchNode() const {
    for (Sprite* picture : {normalSprite, usingSprite, selectedSprite}) {
        if (picture->isVisible()) return picture;
    }
    return nullptr;
}

// Moves the finger's point to the part of the picture that works. With a picture of 100 by 80, its
// anchor at (0.5, 0.5) and `toolAnchor` at (0, 1), the finger at (300, 200) gives (250, 240).
Vec2 SpaTool::adjust(Vec2 location) const {
    return location - usingSprite->getContentSize().at(usingSprite->getAnchor() - toolAnchor);
}

// Returns whether the tool takes the touch. A disabled tool can report the click, but still lets
// the touch go on to others.
bool SpaTool::toolTouchBegin(Touch& touch) {
    const Vec2 location = touch.getLocation();
    const Sprite* picture = getTouchNode();
    if (!picture) return false;
    if (!enabled) {
        if (disabledClickEnabled && NodeHelper::getNodeRectInWorld(picture).contains(location))
            callIfSet(disabledClickCallback, this);
        return false;
    }
    if (!isVisibleInTree() || !picture->getWorldBox().contains(location)) return false;

    eventEnded = false;
    touchState = TouchState::Began;
    // Forgets the rect of the last touch, so that this one starts outside all of them.
    tracker.reset();
    onPressStateChangedToPressed();
    usingSprite->setPosition(toLocal(location));
    callIfSet(touchBeganCallback, this, adjust(location));
    return true;
}

// The sprite moves first, because `checkRectIntersect` reads its box.
void SpaTool::toolTouchMove(Touch& touch) {
    if (eventEnded) return;
    touchState = TouchState::Moved;
    usingSprite->setPosition(toLocal(touch.getLocation()));
    const Vec2 previous = adjust(touch.getPreviousLocation());
    const Vec2 point = adjust(touch.getLocation());
    if (rectIntersectMode) {
        checkRectIntersect();
    } else {
        moveToBoneRectCheck(point);
    }
    // A rect callback may have ended the event, for instance through `restoreTool`. The move is
    // then no longer reported.
    if (!eventEnded) callIfSet(touchMovedCallback, this, previous, point);
}

void SpaTool::toolTouchEnd(Touch& touch) {
    if (eventEnded) return;
    touchState = TouchState::Ended;
    onPressStateChangedToNormal();
    callIfSet(touchEndedCallback, this, adjust(touch.getLocation()));
    // The wait lets the callback above hide the tool, in which case there is no sound.
    runAction(act::after(SOUND_DELAY, [this] {
        if (isVisible()) audio().playEffect(PUT_BACK_SOUND);
    }));
}

void SpaTool::moveToBoneRectCheck(Vec2 point) {
    report(findRectAt(getRects(), point), point);
}

// Compares the whole picture with the rects instead of one point. The callbacks then get (0, 0) as
// their point.
void SpaTool::checkRectIntersect() {
    const Sprite* picture = getTouchNode();
    if (!picture) return;
    const Rect box = picture->getBoundingBox();
    report(findRectMeeting(getRects(), {toWorld(box.origin), box.size}), {});
}

// Calls one callback at most, and none when the tracker sees no change.
void SpaTool::report(const std::optional<std::string>& found, Vec2 point) {
    const auto change = tracker.track(getRects(), found);
    if (!change) return;
    // The event's number is the index, so the order has to match that of the tracker's events.
    const RectCallback* byEvent[] = {&enterRectCallback, &moveInRectCallback, &leaveRectCallback};
    callIfSet(*byEvent[static_cast<std::size_t>(change->event)], this, change->name, point);
}

void SpaTool::restoreTool() {
    endEvent();
    onPressStateChangedToNormal();
}

// Ends the event first, so that a finger still on the screen does not pull the sprite away from
// its path.
void SpaTool::moveToolTo(float seconds, Vec2 worldPoint, std::function<void()> callback) {
    endEvent();
    const Vec2 target = toLocal(worldPoint);
    log("moveToPos = {%f,%f}", target.x, target.y);
    usingSprite->runAction(
        act::sequence({act::moveTo(seconds, target), act::call(std::move(callback))}));
}

// The rect is taken once, in world space. It does not follow the node if that moves later.
void SpaTool::addRect(const std::string& rectName, Node* node) {
    if (node) addRect(rectName, NodeHelper::getNodeRectInWorld(node));
}

// Also makes this the tool's current bone name, so the last call wins.
void SpaTool::addDisplayRect(Node& display, const std::string& rectName) {
    addRect(rectName, &display);
    boneName = rectName;
}
