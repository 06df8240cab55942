#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/input/Listener.h"

namespace vx {

/// Key codes. Hosts pass any other key as a larger number.
enum class Key : int { Back = 6 };

/// Takes the host's touches and keys, and delivers them during the next step.
class Input {
public:
    /// In world coordinates. A second finger, that is a `touchDown` during a touch, is ignored.
    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp();
    void keyDown(Key key);
    void keyUp(Key key);

    /// The touch in progress, or null.
    const Touch* getTouch() const { return touch; }

    Signal<Key> keyPressed;
    Signal<Key> keyReleased;

    /// Delivers what has arrived. New touches and keys are dropped while the scene is changing.
    void dispatch();
    /// Ends the touch in progress at once, as cancelled.
    void cancelTouch();
    /// Also forgets what has arrived and not been delivered.
    void cancelAll();

private:
    using Handler = std::function<void(Touch&)> TouchListener::*;

    void begin(Vec2 point);
    void move(Vec2 point);
    void finish(Handler handler);
    void deliverKey(const Signal<Key>& signal, Key key);

    std::vector<std::function<void()>> arrived;
    RefPtr<Touch> touch;
    std::vector<RefPtr<TouchListener>> claimants;
};

Input& input();

}  // namespace vx
