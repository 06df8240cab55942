#include "tools/FrameMeter.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "tools/SceneTree.h"

using namespace vx;

namespace {

std::size_t countResidentBytes() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

void FrameMeter::stepWith(const std::function<void()>& work) {
    const bool playing = isSettled();
    // Only compared, never followed: it may be gone by the end of the step.
    const Scene* const shown = stage().getRunningScene();
    if (tracing) Trace::take();
    const Timings::Clock::time_point start = Timings::Clock::now();
    {
        const TraceZone zone("asked for before the step");
        work();
    }
    Engine::get().step(Engine::Rasterise::Yes);
    // Nor the mix, which the game's sound card makes on its own thread.
    const double logicMs =
        logic.addSince(start + renderer().getTimeInGl() + audio().getTimeMixing());
    {
        const TraceZone zone("rasterising");
        renderer().finish();
    }
    frames.addSince(start);
    if (tracing) tracing->add(screenName, start, Timings::Clock::now());
    // A step that begins a fade, such as a tap that opens the next screen, or that puts up
    // another scene, is no step of play.
    const bool settled = playing && isSettled() && stage().getRunningScene() == shown;
    if (!settled) arrived = true;
    settled&& arrived ? play.add(logicMs) : play.addBreak();
    drawCallsMax = std::max(drawCallsMax, renderer().getDrawCallCount());
    textureBytesMax = std::max(textureBytesMax, Texture::getTotalBytes());
    residentBytesMax = std::max(residentBytesMax, countResidentBytes());
}

void FrameMeter::stepEngine(Engine::Rasterise) {
    stepWith([] {});
}
