#pragma once

#include <cstdint>
#include <vector>

#include "Classes/minigames/Car.h"
#include "Classes/minigames/PhysicsGameLayer.h"

/// Lane racing: swipes steer an ambulance over four lanes. A roadblock slows it, and with it the
/// score, for a while; a car ends the game.
class Racing : public PhysicsGameLayer {
public:
    /// The categories of the bodies.
    enum Kind : std::uint32_t { AMBULANCE = 1, CAR = 2, ROADBLOCK = 4 };

    static Racing* create() { return vx::create<Racing>(); }
    bool init() override;

    int getCurrency() const override { return score / 10; }

private:
    enum class SlowState { FullSpeed, SlowingDown, SpeedingUp, GameOver };

    bool initBackGround();
    bool initMyCar();
    void setTouchEnable();
    void setMyCarRow(int row, bool atOnce);

    void gameStart() override;
    void setInMotion(bool moving) override;
    void onSecondPlayed() override;
    void gameOver() override;
    void generateGears();
    void onCarRemove(Car* car) { std::erase(cars, car); }

    bool handleCollision(vx::PhysicsBody& body) override;
    void hitCar();
    void hitRoadblock(Car& roadblock);
    void slowDown();
    void updateMySpeed();
    void doSetMySpeed();
    /// How fast it moves at the ambulance's present speed.
    float getSpeedOf(const Car& car) const;

    Car* myCar = nullptr;  ///< Null again once it has crashed.
    vx::Armature* roadArmature = nullptr;
    float mySpeed = 1;
    SlowState slowState = SlowState::FullSpeed;
    float scoreSpeed = 1;
    std::vector<vx::RefPtr<Car>> cars;  ///< With the roadblocks, and without the ambulance.
    bool canMove = true;                ///< Not while it changes lanes.
};
