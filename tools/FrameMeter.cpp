#include "tools/FrameMeter.h"

#include <algorithm>
#include <chrono>

#include "engine/assets/Loader.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

using namespace vx;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile99(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[(values.size() - 1) * 99 / 100];
}

}  // namespace

void FrameMeter::step() {
    loader().waitForWork();
    const Clock::time_point start = Clock::now();
    Engine::get().step(Engine::Rasterise::Yes);
    logicMs.push_back(millisecondsSince(start + renderer().getTimeInGl()));
    renderer().finish();
    frameMs.push_back(millisecondsSince(start));
    drawCallsMax = std::max(drawCallsMax, renderer().getDrawCallCount());
}

void FrameMeter::run(double seconds) {
    for (long left = std::lround(seconds / STEP_SECONDS); left > 0; --left) step();
}

double FrameMeter::getLogicMsP99() const {
    return percentile99(logicMs);
}

double FrameMeter::getFrameMsP99() const {
    return percentile99(frameMs);
}
