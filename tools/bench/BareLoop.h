#pragma once

#include <GLES2/gl2.h>
#include <SDL.h>

#include <span>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/Geometry.h"

/// The least GL that draws one picture at many places: one shader, one texture and one draw call,
/// with nothing of the engine. It draws into the open window, through a context of its own.
class BareLoop {
public:
    /// The picture's alpha is premultiplied. Throws `StartError`.
    BareLoop(const vx::Image& picture, std::size_t quadCount, vx::Size screen);
    ~BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    /// GL's calls go to this loop from `enter` to `leave`, and otherwise to the engine.
    void enter() const { SDL_GL_MakeCurrent(window, context); }
    void leave() const { SDL_GL_MakeCurrent(window, engineContext); }

    /// Draws one frame with a quad around each point, and waits until GL has finished it.
    void draw(std::span<const vx::Vec2> middles);

private:
    struct Vertex {
        float x, y, u, v;
    };

    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext engineContext = SDL_GL_GetCurrentContext();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    vx::Vec2 half;
    std::vector<Vertex> vertices;
};
