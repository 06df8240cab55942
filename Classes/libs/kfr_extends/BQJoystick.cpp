/*
 * Turns touches on a round base into a knob position, one of eight directions and calls to
 * joystickCallback. setActive registers the handlers: a touch that begins on the base sets
 * `touching`, it and its moves go through handleTouchChange, and its end goes to springBack, which
 * reports zero offsets and None. The direction and lastOffset carry over from one report to the
 * next. init has to set the knob before any of this runs.
 */
#include "Classes/libs/kfr_extends/BQJoystick.h"

#include <cmath>

#include "Classes/libs/CallIfSet.h"

using namespace vx;

namespace namespaceBQ {

namespace {

/// The angles strictly between two bounds, in degrees anticlockwise from the right.
struct Sector {
    float from;
    float to;
    BQJoystickEnum direction;
};

// Left has two rows because the angle jumps from 180 to -180 there.
constexpr Sector SECTORS[] = {
    {-180, -157.5f, BQJoystickEnum::Left},   {-157.5f, -112.5f, BQJoystickEnum::DownLeft},
    {-112.5f, -67.5f, BQJoystickEnum::Down}, {-67.5f, -22.5f, BQJoystickEnum::DownRight},
    {-22.5f, 22.5f, BQJoystickEnum::Right},  {22.5f, 67.5f, BQJoystickEnum::UpRight},
    {67.5f, 112.5f, BQJoystickEnum::Up},     {112.5f, 157.5f, BQJoystickEnum::UpLeft},
    {157.5f, 180, BQJoystickEnum::Left},
};

}  // namespace

BQJoystick* BQJoystick::createWithPath(const std::string& baseFile, const std::string& knobFile) {
    return createWith<BQJoystick>([&](BQJoystick& joystick) {
        // The base picture has to be set first, since init centres the knob by the joystick's own
        // size.
        return joystick.setFile(baseFile) && joystick.init(Sprite::create(knobFile));
    });
}

BQJoystick* BQJoystick::createWithFrameName(const std::string& baseFrame,
                                            const std::string& knobFrame) {
    return createWith<BQJoystick>([&](BQJoystick& joystick) {
        return joystick.setFrameName(baseFrame) &&
               joystick.init(Sprite::createWithFrameName(knobFrame));
    });
}

bool BQJoystick::init(Sprite* knobSprite) {
    if (!knobSprite) return false;
    knob = knobSprite;
    knob->setPosition(getContentSize().center());
    addChild(knob);
    controlDiameter = getContentSize().width - knob->getContentSize().width;
    return true;
}

void BQJoystick::setActive() {
    // A second listener would outlast `setDisable`.
    disableTouch();
    const auto follow = [this](Touch& touch) {
        // springBack clears `touching`, so moves that still arrive after it are ignored until a
        // new touch begins.
        if (touching) handleTouchChange(touch);
    };
    const auto letGo = [this](Touch&) { springBack(); };
    setTouchEnable([this](Touch& touch) { return onTouchBegan(touch); }, follow, letGo, letGo);
}

void BQJoystick::setDisable() {
    springBack();
    disableTouch();
}

void BQJoystick::setVisibleJoystick(bool show) {
    setVisible(show);
    knob->setVisible(show);
}

bool BQJoystick::onTouchBegan(Touch& touch) {
    if (!getWorldBox().contains(touch.getLocation())) return false;
    touching = true;
    handleTouchChange(touch);
    return true;
}

void BQJoystick::handleTouchChange(const Touch& touch) {
    // With a base 200 wide and a knob 80 wide this is 60: the knob's edge then just meets the edge
    // of the base.
    const float reach = (getContentSize().width - knob->getContentSize().width) / 2;
    const Vec2 finger = toLocal(touch.getLocation()) - getPivot();
    const float distance = finger.length();
    // With a reach of 60, a finger at (120, 0) puts the knob at (60, 0). The test against 0
    // matters when the knob is wider than the base: the reach is then negative, and a finger in
    // the middle would divide by zero.
    const Vec2 offset = distance > reach && distance > 0 ? finger * (reach / distance) : finger;
    knob->setPosition(getContentSize().center() + offset);
    changeAngle(finger);
    // lastOffset is replaced before the callback runs, so if that calls setDisable, the zero set
    // by springBack stays.
    const Vec2 previous = std::exchange(lastOffset, offset);
    callIfSet(joystickCallback, offset, previous, direction);
}

void BQJoystick::springBack() {
    knob->setPosition(getContentSize().center());
    lastOffset = {};
    touching = false;
    direction = BQJoystickEnum::None;
    callIfSet(joystickCallback, Vec2{}, Vec2{}, direction);
}

void BQJoystick::changeAngle(Vec2 vector) {
    constexpr float DEGREES_PER_RADIAN = 57.29578f;
    const float angle = std::atan2(vector.y, vector.x) * DEGREES_PER_RADIAN;
    for (const Sector& sector : SECTORS) {
        // A finger exactly in the middle has the angle 0 and counts as Right; one at (10, 10) has
        // 45 and gives UpRight.
        if (sector.from < angle && angle < sector.to) direction = sector.direction;
    }
}

}  // namespace namespaceBQ
