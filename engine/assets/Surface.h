#pragma once

#include <memory>

#include "engine/assets/Image.h"

struct SDL_Surface;

namespace vx {

/// Owns a picture that one of SDL's libraries made. For the engine's own use.
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface ownSurface(SDL_Surface* surface);

/// To be called on a thread before it has SDL make a picture. SDL keeps one pixel format for all
/// the surfaces of a kind, frees it with the last of them, and hands it from thread to thread under
/// a lock of its own that the thread sanitizer cannot see. The kinds that the game's pictures and
/// painted texts come in are made here once, in an order that every thread sees, and never freed.
void prepareSurfaces();

/// Nothing for a null surface.
std::optional<Image> toImage(Surface surface);

}  // namespace vx
