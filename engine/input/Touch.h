#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace vx {

/// One finger from down to up, in world coordinates. Whoever keeps it sees it move.
class Touch : public Ref {
public:
    explicit Touch(Vec2 point) : start(point), previous(point), location(point) {}

    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return location - previous; }

    void moveTo(Vec2 point) { previous = std::exchange(location, point); }

private:
    Vec2 start;
    Vec2 previous;
    Vec2 location;
};

}  // namespace vx
