/*
 * Host calls only queue closures in `arrived`; `dispatch` runs them in order, so handlers for
 * touches and keys run there. `begin` creates the touch and collects in `claimants` the listeners
 * that accept it, `move` tells those, and `finish` empties both for an end or a cancellation.
 */
#include "engine/input/Input.h"

#include "engine/core/Immortal.h"
#include "engine/scene/Stage.h"

namespace vx {
namespace {

// The list and the touch come by value, so both outlast a handler that ends the touch or drops a
// listener.
void tell(const std::vector<RefPtr<TouchListener>> listeners,
          std::function<void(Touch&)> TouchListener::*handler, const RefPtr<Touch> touch) {
    for (TouchListener* listener : listeners) {
        // A copy: the handler may replace itself.
        if (const auto call = listener->*handler; call && listener->isActive()) call(*touch);
    }
}

}  // namespace

void Input::touchDown(Vec2 point) {
    arrived.emplace_back([this, point] { begin(point); });
}

void Input::touchMove(Vec2 point) {
    arrived.emplace_back([this, point] { move(point); });
}

void Input::touchUp() {
    arrived.emplace_back([this] { finish(&TouchListener::onEnded); });
}

void Input::keyDown(Key key) {
    arrived.emplace_back([this, key] { deliverKey(keyPressed, key); });
}

void Input::keyUp(Key key) {
    arrived.emplace_back([this, key] { deliverKey(keyReleased, key); });
}

void Input::dispatch() {
    // Swapping the queue out first lets a handler queue more input, which then waits for the next
    // `dispatch`.
    for (const auto& deliver : std::exchange(arrived, {})) deliver();
}

void Input::cancelTouch() {
    finish(&TouchListener::onCancelled);
}

void Input::cancelAll() {
    arrived.clear();
    cancelTouch();
}

void Input::begin(Vec2 point) {
    Scene* scene = stage().getRunningScene();
    if (touch || !scene || stage().isChanging()) return;
    // The local reference keeps the touch alive for this loop even if an `onBegan` cancels it.
    const RefPtr<Touch> began = touch = new Touch(point);
    for (TouchListener* listener : scene->collectListeners<TouchListener>()) {
        const auto onBegan = listener->onBegan;
        if (!onBegan || !listener->isActive() || !onBegan(*began)) continue;
        claimants.emplace_back(listener);
        if (listener->swallow == TouchListener::Swallow::Yes) break;
    }
}

void Input::move(Vec2 point) {
    if (!touch || point == touch->getLocation()) return;
    touch->moveTo(point);
    tell(claimants, &TouchListener::onMoved, touch);
}

void Input::finish(Handler handler) {
    // Both members are emptied before the first handler runs, so a nested `cancelTouch` finds
    // nothing to end twice.
    if (touch) tell(std::exchange(claimants, {}), handler, std::exchange(touch, nullptr));
}

void Input::deliverKey(const Signal<Key>& signal, Key key) {
    if (!stage().isChanging()) signal.emit(key);
}

Input& input() {
    static Immortal<Input> instance;
    return *instance;
}

}  // namespace vx
