#include "Classes/libs/kfr_extends/ScrollMap.h"

#include <cmath>

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/libs/CallIfSet.h"
#include "Classes/libs/kfr_extends/ClampPoint.h"

using namespace vx;

namespace namespaceBQ {

namespace {

constexpr const char* FOLLOW_TIMER = "ScrollMap::scrollWithTarget";
constexpr Vec2 FAR_CORNER{1, 1};

}  // namespace

ScrollMap* ScrollMap::createWithBg(const std::string& mapFile, const std::string& backgroundFile) {
    return createWith<ScrollMap>(
        [&](ScrollMap& map) { return map.initWithBg(mapFile, backgroundFile); });
}

bool ScrollMap::init(const std::string& mapFile) {
    tileMap = TileMap::create(mapFile);
    if (!tileMap) return false;
    tileMap->setAnchor(anchor::BOTTOM);
    _G_SetPosition(tileMap, AdapterScreen::getInstance()->designSize.width / 2, 0, BORDER_DESIGN,
                   BORDER_BOTTOM);
    addChild(tileMap);
    mapSize = tileMap->getContentSize();

    TouchListener* drag = tileMap->listenToTouch(TouchListener::Swallow::No,
                                                 [this](Touch&) { return !autoScrolling; });
    drag->onMoved = [this](Touch& touch) {
        if (!autoScrolling) scroll(touch.getDelta());
    };
    return true;
}

bool ScrollMap::initWithBg(const std::string& mapFile, const std::string& backgroundFile) {
    if (!init(mapFile)) return false;
    setMapBackground(backgroundFile);
    return true;
}

void ScrollMap::setMapBackground(const std::string& file) {
    Sprite* picture = Sprite::create(file);
    if (!picture) return;
    mapBackground = picture;
    picture->setAnchor(anchor::BOTTOM_LEFT);
    tileMap->addChild(picture, 0);
    tileMap->setContentSize(picture->getContentSize());
}

Vec2 ScrollMap::minContainerOffset() const {
    return VisibleRect::visibleSize().at(FAR_CORNER) - mapSize.at(tileMap->getScale());
}

Vec2 ScrollMap::mixAxes(Vec2 scrolled, Vec2 fixed) const {
    return {direction == Direction::Vertical ? fixed.x : scrolled.x,
            direction == Direction::Horizontal ? fixed.y : scrolled.y};
}

void ScrollMap::scroll(Vec2 delta) {
    const Vec2 from = tileMap->getPosition();
    const Vec2 to = clampPoint(from + delta, minContainerOffset(), maxContainerOffset());
    tileMap->setPosition(mixAxes(to, from));
}

void ScrollMap::setMapTop() {
    tileMap->setPosition(mixAxes(minContainerOffset(), tileMap->getPosition()));
}

void ScrollMap::setMapBottom() {
    tileMap->setPosition(mixAxes(maxContainerOffset(), tileMap->getPosition()));
}

Vec2 ScrollMap::getPositionThatCenters(Vec2 point) const {
    const Vec2 half = view().getWindowSize().center();
    return half - mixAxes(clampPoint(point, half, mapSize.at(FAR_CORNER) - half), {});
}

void ScrollMap::setViewPointCenter(Vec2 point) {
    tileMap->setPosition(getPositionThatCenters(point));
}

void ScrollMap::startMovement(const char* key, std::function<bool()> tick,
                              std::function<void()> callback) {
    constexpr float TICK_SECONDS = 0.01f;
    autoScrolling = true;
    getTimers().every(key, TICK_SECONDS, [this, key, tick, callback](float) {
        if (!tick()) return;
        endMovement(key);
        callIfSet(callback);
    });
}

void ScrollMap::endMovement(const char* key) {
    autoScrolling = false;
    getTimers().cancel(key);
}

void ScrollMap::scrollTop2Bottom(float speed, std::function<void()> callback) {
    if (autoScrolling) return;
    setMapTop();
    const auto tick = [this, speed] {
        scroll({0, speed});
        return tileMap->getPosition().y >= maxContainerOffset().y;
    };
    startMovement("ScrollMap::scrollTop2Bottom", tick, std::move(callback));
}

void ScrollMap::scrollWithTarget(Node* target) {
    if (autoScrolling) return;
    const auto tick = [this, followed = WeakPtr(target)] {
        if (followed) setViewPointCenter(followed->getPosition());
        return false;
    };
    startMovement(FOLLOW_TIMER, tick, nullptr);
}

void ScrollMap::finishScrollWithTarget() {
    endMovement(FOLLOW_TIMER);
}

void ScrollMap::centerTarget(const Node* target, float speed, std::function<void()> callback) {
    if (autoScrolling) return;
    const Vec2 goal = getPositionThatCenters(target->getPosition());
    const auto tick = [this, goal, step = std::abs(speed)] {
        // An axis that has arrived waits for the other, and a map that can get no nearer jumps:
        // otherwise the glide might never end.
        const Vec2 from = tileMap->getPosition();
        scroll(clampPoint(goal - from, {-step, -step}, {step, step}));
        const Vec2 left = goal - tileMap->getPosition();
        const bool near = std::abs(left.x) <= step && std::abs(left.y) <= step;
        if (!near && tileMap->getPosition() != from) return false;
        tileMap->setPosition(goal);
        return true;
    };
    startMovement("ScrollMap::centerTarget", tick, std::move(callback));
}

}  // namespace namespaceBQ
