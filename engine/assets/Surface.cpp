#include "engine/assets/Surface.h"

#include <SDL.h>

namespace vx {

Surface ownSurface(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

std::optional<Image> toImage(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = ownSurface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Image image{surface->w, surface->h, {}};
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    for (int row = 0; row < image.height; ++row) {
        const auto* first = reinterpret_cast<const Color*>(bytes + row * surface->pitch);
        image.pixels.insert(image.pixels.end(), first, first + image.width);
    }
    return image;
}

}  // namespace vx
