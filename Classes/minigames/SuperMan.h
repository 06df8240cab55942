#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/minigames/FloatingLabel.h"
#include "Classes/minigames/MiniGameAssets.h"
#include "Classes/minigames/PhysicsGameLayer.h"
#include "engine/armature/Armature.h"

/// The flying hero: each tap lifts her against gravity. Bells add time, birds cost time, and a
/// plane or the floor ends the game. The score is for the seconds flown.
class SuperMan : public PhysicsGameLayer {
public:
    /// The categories of the bodies.
    enum Kind : std::uint32_t { HERO = 1, CEILING = 2, PLANE = 4, BELL = 8, BIRD = 16, FLOOR = 32 };

    static constexpr float GRAVITY = -1000;
    static constexpr float LIFT_SPEED = 280;
    /// How far the obstacles come in each frame.
    static constexpr float GEAR_STEP = 9;

    static SuperMan* create() { return vx::create<SuperMan>(); }
    bool init() override;

    int getCurrency() const override { return score / 10 * 10; }

    void onEnter() override;
    void update(float) override { scroll(); }

private:
    bool initBackgrounds();
    bool initSuperMan();
    void initTopGround();
    void setTouchEnable();

    void gameStart() override;
    void setInMotion(bool moving) override;
    void onSecondPlayed() override;
    void generateGears();
    void scroll();

    bool handleCollision(vx::PhysicsBody& body) override;
    void hitPlane();
    void hitBell(vx::Node& bell);
    void hitBird(vx::Node& bird);
    void showTimeLabel(bool gain, const std::string& text);

    vx::Armature* superMan = nullptr;
    vx::Sprite* background1 = nullptr;  ///< The one further left.
    vx::Sprite* background2 = nullptr;
    std::vector<vx::RefPtr<vx::Node>> gears;  ///< The obstacles that are still to be seen.
    int playedSeconds = 0;
    FloatingLabel addTimeLabel{GAIN_FONT};
    FloatingLabel subTimeLabel{LOSS_FONT};
};
