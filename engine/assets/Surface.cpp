#include "engine/assets/Surface.h"

#include <SDL.h>

namespace vx {

Surface ownSurface(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

std::optional<Image> toImage(Surface surface) {
    // Only a surface's own conversion knows of its palette and its transparent colour.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get())))
        surface = ownSurface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Image image{surface->w, surface->h, {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    if (SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                          image.width * sizeof(Color)) != 0)
        return std::nullopt;
    return image;
}

}  // namespace vx
