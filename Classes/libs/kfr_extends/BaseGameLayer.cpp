/*
 * Adds a pause and a one-second tick to a widget layer. Pausing cancels the tick and halts the
 * layer's timers and listeners, and resuming undoes this. The `paused` flag outlasts leaving the
 * stage, so `onEnter` can apply it again.
 */
#include "Classes/libs/kfr_extends/BaseGameLayer.h"

#include "engine/core/Log.h"

using namespace vx;

namespace namespaceBQ {

bool BaseGameLayer::initWithUI(const std::string& file, bool enableTimeUpdate) {
    if (!(file.empty() ? BQWidgetLayer::init() : BQWidgetLayer::initWithFile(file))) return false;
    timeUpdateEnabled = enableTimeUpdate;
    if (timeUpdateEnabled) setTimeUpdateEnable(true);
    return true;
}

void BaseGameLayer::setTimeUpdateEnable(bool enable) {
    constexpr const char* TICK = "BaseGameLayer::timeUpdate";
    constexpr float TICK_SECONDS = 1.0f;
    if (!enable) return getTimers().cancel(TICK);
    // A tick that is already running is left as it is, so enabling twice neither doubles nor
    // restarts it.
    if (getTimers().has(TICK)) return;
    getTimers().every(TICK, TICK_SECONDS, [this](float seconds) { timeUpdate(seconds); });
}

void BaseGameLayer::timeUpdate(float seconds) {
    log("BaseGameLayer::timeUpdate ··· %f", seconds);
}

bool BaseGameLayer::pauseGame() {
    if (std::exchange(paused, true)) return false;
    if (timeUpdateEnabled) setTimeUpdateEnable(false);
    getTimers().pause();
    pauseListeners();
    return true;
}

bool BaseGameLayer::resumeGame() {
    if (!std::exchange(paused, false)) return false;
    if (timeUpdateEnabled) setTimeUpdateEnable(true);
    // Off stage the clock must not run. Entering starts it.
    if (isOnStage()) getTimers().resume();
    resumeListeners();
    return true;
}

// The flag is cleared before `pauseGame` is called, which would otherwise take the layer for
// paused already and do nothing.
void BaseGameLayer::onEnter() {
    BQWidgetLayer::onEnter();
    // Entering has resumed the timers and listeners.
    if (std::exchange(paused, false)) pauseGame();
}

}  // namespace namespaceBQ
