#include "tools/FrameMeter.h"

#include <algorithm>

#include "engine/render/Renderer.h"

using namespace vx;

void FrameMeter::stepWith(const std::function<void()>& work) {
    const Timings::Clock::time_point start = Timings::Clock::now();
    work();
    Engine::get().step(Engine::Rasterise::Yes);
    logic.addSince(start + renderer().getTimeInGl());
    renderer().finish();
    frames.addSince(start);
    drawCallsMax = std::max(drawCallsMax, renderer().getDrawCallCount());
    textureBytesMax = std::max(textureBytesMax, Texture::getTotalBytes());
}

void FrameMeter::stepEngine(Engine::Rasterise) {
    stepWith([] {});
}
