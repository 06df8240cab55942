/*
 * Drives the engine one step at a time on behalf of a simulated finger and back key. Input methods
 * raise their event and then run a step, while waits are counted in steps, not real time. They all
 * go through step(), which settles loads and pacing before the overridable stepEngine().
 */
#include "tools/players/Player.h"

#include <thread>

#include "engine/assets/Loader.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"

using namespace vx;

namespace {

// Rounds to the nearest step, so less than half a step becomes 0 and wait() returns without
// stepping.
long stepsIn(double seconds) {
    return std::lround(seconds / STEP_SECONDS);
}

}  // namespace

void Player::step(Engine::Rasterise rasterise) {
    loader().waitForWork();
    keepPaceWithTheMixer();
    stepEngine(rasterise);
}

void Player::keepPaceWithTheMixer() {
    const auto now = Clock::now();
    if (audio().isSpeaking() && !audio().isOnGameClock()) {
        std::this_thread::sleep_until(lastStep + std::chrono::duration<double>(STEP_SECONDS));
    }
    // Read after the sleep, so a late step shifts the schedule and later ones don't rush to catch
    // up.
    lastStep = std::max(now, Clock::now());
}

void Player::stepEngine(Engine::Rasterise rasterise) {
    Engine::get().step(rasterise);
}

void Player::wait(double seconds) {
    for (long left = stepsIn(seconds); left > 0; --left) step();
}

bool Player::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // Tested before the count, so even 0 seconds checks the condition once.
    for (long left = stepsIn(mostSeconds); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

void Player::down(Vec2 point) {
    input().touchDown(finger = point);
    step();
}

void Player::move(Vec2 point) {
    input().touchMove(finger = point);
    step();
}

void Player::up() {
    input().touchUp();
    step();
}

void Player::pressBack() {
    input().keyDown(Key::Back);
    input().keyUp(Key::Back);
    step();
}

void Player::goToBackground() {
    Engine::get().enterBackground();
    step();
}

void Player::returnToForeground() {
    Engine::get().enterForeground();
    step();
}

void Player::tap(Vec2 point) {
    down(point);
    up();
}

void Player::slide(Vec2 to, int moves) {
    // Copied first, because each move() overwrites finger.
    const Vec2 from = finger;
    for (int i = 1; i <= moves; ++i) move(lerp(from, to, static_cast<float>(i) / moves));
}

void Player::swipe(Vec2 from, Vec2 to, int moves) {
    down(from);
    slide(to, moves);
    up();
}
