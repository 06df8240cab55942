#pragma once

#include <vector>

/// Times rasterised steps of the running engine.
class FrameMeter {
public:
    /// Runs one step, and waits until GL has drawn it.
    void step();
    void run(double seconds);

    /// Game logic, the draw pass and batching: a step without the time spent inside GL.
    double getLogicMsP99() const;
    double getFrameMsP99() const;
    int getDrawCallsMax() const { return drawCallsMax; }

private:
    std::vector<double> logicMs;
    std::vector<double> frameMs;
    int drawCallsMax = 0;
};
