#pragma once

#include <functional>

#include "tools/SlowSteps.h"
#include "tools/Timings.h"
#include "tools/players/Player.h"

/// A player whose every step is rasterised and timed, up to the moment when GL has drawn it.
class FrameMeter : public Player {
public:
    /// One step that begins with this work, as if a button had asked for it.
    void stepWith(const std::function<void()>& work);
    /// The steps from now on lead to the screen from the one before it, which they still show, and
    /// so are none of its play until one of them is not settled: the change that brings it.
    void setOff() { arrived = false; }
    /// Hands each step to `steps` under the screen's name.
    void traceInto(SlowSteps& steps, const std::string& screen) {
        tracing = &steps;
        screenName = screen;
    }

    /// Game logic, the draw pass and batching: each step without GL's calls to clear and draw.
    const Timings& getLogic() const { return logic; }
    /// The same, only for the steps of play: those that begin and end with no screen fading or
    /// loading, once the screen has come. Any other step breaks their row.
    const Timings& getPlay() const { return play; }
    const Timings& getFrames() const { return frames; }
    int getDrawCallsMax() const { return drawCallsMax; }
    std::size_t getTextureBytesMax() const { return textureBytesMax; }
    /// The process's resident memory, as the system counts it after each step.
    std::size_t getResidentBytesMax() const { return residentBytesMax; }

protected:
    void stepEngine(vx::Engine::Rasterise) override;

private:
    Timings logic;
    Timings play;
    Timings frames;
    int drawCallsMax = 0;
    std::size_t textureBytesMax = 0;
    std::size_t residentBytesMax = 0;
    bool arrived = true;
    SlowSteps* tracing = nullptr;
    std::string screenName;
};
