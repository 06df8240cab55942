#include "engine/assets/Surface.h"

#include <SDL.h>

namespace vx {

void prepareSurfaces() {
    [[maybe_unused]] static const bool held = [] {
        for (const SDL_PixelFormatEnum kind :
             {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB8888})
            SDL_AllocFormat(kind);
        return true;
    }();
}

Surface ownSurface(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

std::optional<Image> toImage(Surface surface) {
    if (!surface) return std::nullopt;
    // Surfaces of one kind share a pixel format that SDL hands from thread to thread under a lock
    // of its own, which the thread sanitizer cannot see, so nothing here reads it: SDL copies the
    // picture into pixels of ours, as it knows of its format, its palette and its transparent
    // colour. Copied without blending, a transparent pixel stays clear.
    Image image{surface->w, surface->h, {}};
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, Color{0, 0, 0, 0});
    if (image.pixels.empty()) return image;
    const Surface target = ownSurface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                           image.width * sizeof(Color), SDL_PIXELFORMAT_RGBA32));
    if (!target || SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE) != 0 ||
        SDL_BlitSurface(surface.get(), nullptr, target.get(), nullptr) != 0)
        return std::nullopt;
    return image;
}

}  // namespace vx
