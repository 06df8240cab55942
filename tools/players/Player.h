#pragma once

#include <chrono>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Geometry.h"

/// A finger, a back key and a clock for the running engine. Points are world coordinates.
class Player {
public:
    virtual ~Player() = default;

    /// Pending loads finish first, so that a run is always the same. On the device's clock, while
    /// a voice speaks, whose end the mixer tells as it plays, the steps come no faster than the
    /// mixer plays; on the game's, the step mixes its own samples and nothing waits.
    void step(vx::Engine::Rasterise rasterise = vx::Engine::Rasterise::No);
    void wait(double seconds);
    /// Steps until the condition holds; false when it does not within the time.
    bool waitUntil(const std::function<bool()>& condition, double mostSeconds = 30);

    /// Each of these is the event, then one step.
    void down(vx::Vec2 point);
    void move(vx::Vec2 point);
    void up();
    void pressBack();
    void goToBackground();
    void returnToForeground();

    void tap(vx::Vec2 point);
    /// Moves the finger that is down along a straight line, in so many moves.
    void slide(vx::Vec2 to, int moves = 8);
    /// Down, slide and up.
    void swipe(vx::Vec2 from, vx::Vec2 to, int moves = 8);

    vx::Vec2 getFinger() const { return finger; }

protected:
    /// Every step goes through here, for a player that times or checks each one.
    virtual void stepEngine(vx::Engine::Rasterise rasterise);

private:
    using Clock = std::chrono::steady_clock;

    void keepPaceWithTheMixer();

    vx::Vec2 finger;
    Clock::time_point lastStep;
};
