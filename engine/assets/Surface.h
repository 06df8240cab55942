#pragma once

#include <memory>

#include "engine/assets/Image.h"

struct SDL_Surface;

namespace vx {

/// Owns a picture that one of SDL's libraries made. For the engine's own use.
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface ownSurface(SDL_Surface* surface);

/// Nothing for a null surface.
std::optional<Image> toImage(Surface surface);

}  // namespace vx
