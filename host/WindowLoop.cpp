/*
 * Turns SDL's events into touches, keys and changes between foreground and background, and drives
 * the engine frame by frame. Each round first empties the event queue, then advances the engine by
 * the time since the last frame, so input counts in the frame that follows it. While the engine is
 * not looping, the thread sleeps in SDL instead.
 */
#include "host/WindowLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/View.h"

using namespace vx;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Divides by the window's size to get a fraction that does not depend on it: x = 320 in a window
// 640 wide becomes 0.5, which the view then maps into the world.
Vec2 worldPoint(Uint32 windowId, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
    return view().toWorld({static_cast<float>(x) / width, static_cast<float>(y) / height});
}

// SDL reports the first finger on a touch screen as the left mouse button too.
void handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_RELEASED) return input().touchUp();
    input().touchDown(worldPoint(event.windowID, event.x, event.y));
}

void handleMotion(const SDL_MouseMotionEvent& event) {
    // For a motion event the state is a mask of the buttons held down. Without this test, mere
    // hovering would move a touch that never began.
    if (event.state & SDL_BUTTON_LMASK)
        input().touchMove(worldPoint(event.windowID, event.x, event.y));
}

void handleKey(const SDL_KeyboardEvent& event) {
    constexpr int FIRST_OTHER_KEY = 100;
    // A held key sends repeats, which would otherwise count as new presses.
    if (event.repeat) return;
    // Other keys are numbered by scancode, their place on the keyboard: A has scancode 4 and
    // becomes 104.
    const Key key =
        event.keysym.sym == SDLK_ESCAPE ? Key::Back : Key{FIRST_OTHER_KEY + event.keysym.scancode};
    event.state == SDL_PRESSED ? input().keyDown(key) : input().keyUp(key);
}

void handleWindow(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return engine.enterBackground();
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return engine.enterForeground();
    }
}

void handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        // The loop looks at hasEnded once a round, so the events still queued are handled after
        // this one.
        case SDL_QUIT: return engine.end();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_MOUSEMOTION: return handleMotion(event.motion);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_WINDOWEVENT: return handleWindow(event.window, engine);
    }
}

}  // namespace

void runWindowLoop(Engine& engine) {
    Clock::time_point lastFrame = Clock::now();
    while (!engine.hasEnded()) {
        SDL_Event event;
        if (!engine.isLooping()) {
            // In the background only an event wakes the game, and the time does not count.
            if (SDL_WaitEvent(&event)) handle(event, engine);
            lastFrame = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) handle(event, engine);

        const Clock::time_point now = Clock::now();
        if (engine.advance(Seconds(now - lastFrame).count()) > 0) view().present();
        lastFrame = now;
        // Counting from the frame's start includes the work done: with an interval of 16 ms and 5
        // ms of work, it sleeps 11 ms. A frame that took longer is not followed by a sleep.
        std::this_thread::sleep_until(now + Seconds(engine.getFrameInterval()));
    }
}
