#pragma once

#include <functional>
#include <string>

#include "engine/armature/Armature.h"

/// A vehicle or roadblock of the racing game. It grows and drifts along its lane as it comes down
/// from the horizon.
class Car : public vx::Node {
public:
    /// How a lane lies on the road. Places are measured from the middle of the screen.
    struct Lane {
        float rotation;
        float drift;  ///< Sideways, for each point of speed.
        float spawnX;
        float ambulanceX;
    };
    static constexpr int LANE_COUNT = 4;
    /// Lanes count from 1, on the left. Any other is straight and in the middle.
    static Lane getLane(int row);

    /// It holds the movement's first frame until `start`.
    static Car* create(const std::string& armatureName, const std::string& movement, int row) {
        return vx::create<Car>(armatureName, movement, row);
    }
    using Node::init;
    virtual bool init(const std::string& armatureName, const std::string& movement, int row);

    /// The horizon, and where the road ends.
    static float getCarMaxY();
    static float getCarMinY();

    int getRowIndex() const { return rowIndex; }
    void setRowIndex(int row);
    /// In points a frame; below 0 it comes closer.
    float getSpeed() const { return speed; }
    void setSpeed(float value) { speed = value; }
    /// The player's car is neither moved by its speed nor removed for its place.
    bool getIsMyCar() const { return isMyCar; }
    void setIsMyCar(bool value) { isMyCar = value; }
    void setBrokenName(std::string movement) { brokenName = std::move(movement); }
    void setRemoveCallback(std::function<void(Car*)> callback) {
        removeCallback = std::move(callback);
    }

    void start();
    void pauseCar();
    void resumeCar();
    /// Plays its crash, if it has one, and then removes itself.
    void broken();
    void removeCar();
    void updateCarScale();

    void update(float seconds) override;
    vx::Size getContentSize() const override { return getContentBox().size; }
    vx::Rect getContentBox() const override;

protected:
    vx::Vec2 getPivot() const override { return {}; }

private:
    void updateCarPosition();
    void updateCarLogic();

    vx::Armature* armature = nullptr;
    int rowIndex = 0;
    std::string brokenName;
    std::function<void(Car*)> removeCallback;
    float speed = 0;
    bool isMyCar = false;
};
