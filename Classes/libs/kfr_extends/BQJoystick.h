#pragma once

#include <functional>
#include <string>

#include "Classes/libs/kfr_extends/Touchable.h"
#include "engine/scene/Sprite.h"

namespace namespaceBQ {

enum class BQJoystickEnum { None, Up, Down, Left, Right, UpLeft, DownLeft, UpRight, DownRight };

/// A round base with a knob that follows the finger inside it and springs back on release.
class BQJoystick : public Touchable<vx::Sprite> {
public:
    /// Both are null without both pictures.
    static BQJoystick* createWithPath(const std::string& baseFile, const std::string& knobFile);
    static BQJoystick* createWithFrameName(const std::string& baseFrame,
                                           const std::string& knobFrame);
    using Sprite::init;
    bool init(vx::Sprite* knobSprite);

    /// Starts taking touches.
    void setActive();
    /// Reports a release, and takes no more touches.
    void setDisable();
    void setVisibleJoystick(bool show);

    virtual float getControlDiameter() const { return controlDiameter; }
    virtual void setControlDiameter(float diameter) { controlDiameter = diameter; }

    /// The knob's offset from the middle of the base.
    vx::Vec2 getVelocity() const { return knob->getPosition() - getContentSize().center(); }
    BQJoystickEnum getDirection() const { return direction; }
    /// A vector that lies exactly between two directions, or at 180 degrees, changes nothing.
    void changeAngle(vx::Vec2 vector);

    std::function<void(vx::Vec2 offset, vx::Vec2 previousOffset, BQJoystickEnum direction)>
        joystickCallback;

private:
    bool onTouchBegan(vx::Touch& touch);
    void handleTouchChange(const vx::Touch& touch);
    void springBack();

    float controlDiameter = 0;
    vx::RefPtr<vx::Sprite> knob;
    vx::Vec2 lastOffset;
    BQJoystickEnum direction = BQJoystickEnum::None;
    bool touching = false;
};

}  // namespace namespaceBQ
