/*
 * Brings the racing game's vehicles down the road, one step a frame once `start` has scheduled the
 * updates. An update moves the car, scales it by its distance below the horizon, then hides it
 * above the horizon or removes it past the road's end. With `isMyCar` set, only the scaling
 * applies.
 */
#include "Classes/minigames/Car.h"

#include <algorithm>

#include "Classes/app/AdapterScreen.h"

using namespace vx;

Car::Lane Car::getLane(int row) {
    constexpr Lane LANES[LANE_COUNT] = {
        {8, 0.55f, -50, -270}, {4, 0.2f, -10, -90}, {-4, -0.2f, 30, 110}, {-8, -0.55f, 70, 290}};
    return row >= 1 && row <= LANE_COUNT ? LANES[row - 1] : Lane{};
}

float Car::getCarMaxY() {
    constexpr float HORIZON_ABOVE_CENTER = 140;
    return _G_GetDesignCenter().y + HORIZON_ABOVE_CENTER;
}

float Car::getCarMinY() {
    constexpr float ROAD_LENGTH = 500;
    return getCarMaxY() - ROAD_LENGTH;
}

bool Car::init(const std::string& armatureName, const std::string& movement, int row) {
    armature = Armature::create(armatureName);
    if (!armature) return false;
    addChild(armature);
    armature->play(movement);
    armature->pauseMovement();
    armature->setMovementCallback([this](MovementEvent event, const std::string& ended) {
        // The start event is passed over, or the car would vanish as its crash begins.
        if (event != MovementEvent::Start && ended == brokenName) removeCar();
    });
    setRowIndex(row);
    return true;
}

Rect Car::getContentBox() const {
    return armature ? armature->getContentBox() : Rect{{}, Node::getContentSize()};
}

void Car::setRowIndex(int row) {
    rowIndex = row;
    setRotation(getLane(row).rotation);
}

void Car::start() {
    armature->resumeMovement();
    scheduleUpdate();
    updateCarScale();
}

void Car::pauseCar() {
    pause();
    armature->pauseMovement();
}

void Car::resumeCar() {
    resume();
    armature->resumeMovement();
}

void Car::broken() {
    if (brokenName.empty()) return removeCar();
    armature->play(brokenName, Armature::Loop::Once);
}

void Car::removeCar() {
    // The callback comes first, while the car is still whole and on its parent; `removeFromParent`
    // may drop the last reference.
    if (removeCallback) removeCallback(this);
    removeFromParent();
}

void Car::update(float) {
    updateCarPosition();
    updateCarScale();
    updateCarLogic();
}

void Car::updateCarPosition() {
    // In lane 1 a speed of -10 moves the car 10 down and 5.5 to the left.
    if (!isMyCar) moveBy(Vec2{getLane(rowIndex).drift, 1} * speed);
}

void Car::updateCarScale() {
    constexpr float FAR_SCALE = 0.2f;
    constexpr float NEAR_SCALE = 0.6f;
    constexpr float GROWING_DISTANCE = 400;
    // At the horizon this is 0 and the scale 0.2; 200 below it, 0.5 and 0.4. From 400 down the
    // scale stays at 0.6.
    const float nearness = (getCarMaxY() - getPosition().y) / GROWING_DISTANCE;
    setScale(std::lerp(FAR_SCALE, NEAR_SCALE, std::clamp(nearness, 0.0f, 1.0f)));
}

void Car::updateCarLogic() {
    if (isMyCar) return;
    setVisible(getPosition().y <= getCarMaxY());
    if (getPosition().y < getCarMinY()) removeCar();
}
