/*
 * Brings the engine's services up and down and drives the game in fixed steps. The platform's
 * frame time goes into `advance`, which turns it into whole steps and carries the remainder over;
 * each `step` runs sound, scenes, loads, input, timers, actions, physics and drawing in a set
 * order. Nothing advances until `startLoop`. `get` dereferences `current` unchecked, so it may be
 * called only while an engine exists.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/FrameAnimation.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/FontCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/Loader.h"
#include "engine/assets/TextCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

namespace vx {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(const Config& config) {
    current = this;
    files().setFolders(config.resourceFolder, config.saveFolder);
    store().reload();
    audio().open(config.soundClock);
}

// Goes from users to resources: loading, input, scenes and pending work end first, then the caches
// that served them are emptied, and audio and the view close last. `current` is reset at the very
// end, so that code run by the teardown can still call `get`.
Engine::~Engine() {
    loader().stop();
    input().cancelAll();
    stage().clear();
    Track::cancelPass(Track::Pass::Timers);
    Track::cancelPass(Track::Pass::Actions);
    discardPostedWork();
    releaseTemporaries();

    animations().clear();
    rigs().clear();
    texts().removeUnused();
    fonts().clear();
    frames().clear();
    textures().clear();
    audio().close();
    view().close();
    current = nullptr;
}

Engine& Engine::get() {
    return *current;
}

bool Engine::launch() {
    if (!Application::get() || !Application::get()->onLaunch()) return false;
    renderer().warmUp();
    return true;
}

void Engine::enterBackground() {
    // The exchange makes a repeated notice do nothing, so the application hears of each change
    // once.
    if (std::exchange(inBackground, true)) return;
    input().cancelAll();
    if (Application::get()) Application::get()->onEnterBackground();
}

void Engine::enterForeground() {
    if (!std::exchange(inBackground, false)) return;
    input().cancelAll();
    if (Application::get()) Application::get()->onEnterForeground();
}

void Engine::startLoop() {
    looping = true;
    // Time owed from before the loop started is not made up.
    owedSeconds = 0;
}

int Engine::advance(double seconds) {
    constexpr int MOST_STEPS = 5;
    if (!looping) return 0;
    // After a long stall at most five steps are owed and the rest of the time is dropped, so the
    // game slows down rather than falling ever further behind.
    owedSeconds = std::min(owedSeconds + seconds, MOST_STEPS * STEP_SECONDS);
    // Rounded, so that a frame which comes a little early or late still gets exactly one step.
    const int steps = std::max(static_cast<int>(std::lround(owedSeconds / STEP_SECONDS)), 0);
    // What is left may be negative. A frame of 0.9 steps rounds to one and leaves -0.1; a next
    // frame of 1.1 brings that to 1.0, again one step.
    owedSeconds -= steps * STEP_SECONDS;
    // Every step goes through drawing, but only the last of a batch is rasterised, since the
    // earlier ones would be covered at once.
    for (int i = 1; i <= steps; ++i) step(i == steps ? Rasterise::Yes : Rasterise::No);
    return steps;
}

void Engine::step(Rasterise rasterise) {
    // Tested at each step, so that if `ended` is set in the middle of a batch the remaining steps
    // do nothing.
    if (!looping || ended) return;
    ++stepCount;
    // Each part of the step in turn, under a name by which a trace shows it.
    const auto part = [](const char* name, const auto& work) {
        const TraceZone zone(name);
        work();
    };
    // Input, timers and actions come before physics, and all of them before drawing, so the
    // picture shows what this step did.
    part("sound", [] { audio().step(); });
    part("scene changes", [] { stage().step(); });
    part("loads delivered", [] { loader().deliver(); });
    part("posted work", [] { runPostedWork(); });
    part("input", [] { input().dispatch(); });
    part("timers", [] { Track::runPass(Track::Pass::Timers); });
    part("actions", [] { Track::runPass(Track::Pass::Actions); });
    part("physics", [] {
        // A scene without a physics world skips this. The world gets the constant step, never the
        // measured frame time.
        if (Scene* scene = stage().getRunningScene(); scene && scene->getPhysicsWorld())
            scene->getPhysicsWorld()->step(static_cast<float>(STEP_SECONDS));
    });
    part("draw", [&] { draw(rasterise); });
    if (showStatistics) logStatistics();
    // Last, because any part before it may still be using a temporary object.
    part("temporaries released", [] { releaseTemporaries(); });
}

void Engine::draw(Rasterise rasterise) {
    renderer().beginFrame(rasterise == Rasterise::Yes);
    stage().draw(renderer());
    renderer().endFrame();
}

void Engine::logStatistics() const {
    // Logs once per second of game time: with a step of 1/60 second, on every 60th step.
    if (stepCount % std::lround(1 / STEP_SECONDS) != 0) return;
    log("%d draw calls, %d live objects", renderer().getDrawCallCount(), Ref::getLiveCount());
}

}  // namespace vx
