/*
 * Opens an SDL window with an OpenGL ES 2 context and maps a picture of fixed shape onto whatever
 * size that window takes. `open` starts SDL's video part, then makes the window and the context in
 * that order; `close` undoes this in reverse, also after a failed start. The frame size is settled
 * once per opening, while the viewport is worked out afresh from the drawable size at each call.
 */
#include "engine/render/View.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace vx {
namespace {

Size toSize(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool startVideo(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (SDL_GetPlatform() == std::string_view("Linux")) {
        // Left to itself, SDL falls back on a driver that shows nothing when there is no display,
        // after Wayland has complained that its folder is not set. The environment still wins.
        const bool mayBeWayland = std::getenv("XDG_RUNTIME_DIR") != nullptr;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, mayBeWayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Copied, because `SDL_SetError` writes to the same buffer that `SDL_GetError` points at. The
    // driver hint is reset after either outcome, so it only steers this start.
    const std::string reason = SDL_GetError();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) SDL_SetError("no display (%s)", reason.c_str());
    return started;
}

void askForContext(const SurfaceFormat& format) {
    // SDL applies these to windows created later, so they must be set after video has started and
    // before `SDL_CreateWindow`.
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, format.red},
        {SDL_GL_GREEN_SIZE, format.green},
        {SDL_GL_BLUE_SIZE, format.blue},
        {SDL_GL_ALPHA_SIZE, format.alpha},
        {SDL_GL_DEPTH_SIZE, format.depth},
        {SDL_GL_STENCIL_SIZE, format.stencil},
    };
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
}

/// Mesa keeps some memory in its own statics, which is lost each time that it is unloaded. Which
/// files make up the driver differs between machines, so all that are loaded now are kept.
void keepDriverLoaded() {
    // The context exists by now, so its driver is loaded. `RTLD_NOLOAD` brings in nothing new; it
    // finds what is in the process already, so that `RTLD_NODELETE` can mark it.
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

Size chooseWindowSize(bool offscreen) {
    constexpr int FULL_HEIGHT = 960;
    constexpr int PERCENT_OF_DISPLAY = 90;
    // On 1280 by 800 usable units the limits are 960, 720 and 1920, so 720 wins; a third is 240
    // and the window is 480 by 720. Cutting to whole thirds keeps the shape exactly 2:3.
    int height = FULL_HEIGHT;
    if (SDL_Rect display; !offscreen && SDL_GetDisplayUsableBounds(0, &display) == 0)
        height = std::min({height, display.h * PERCENT_OF_DISPLAY / 100, display.w * 3 / 2});
    const int third = height / 3;
    return toSize(2 * third, 3 * third);
}

}  // namespace

bool View::open(const WindowOptions& options) {
    close();
    if (startVideo(options.offscreen) && openWindow(options)) {
        ++timesOpened;
        return true;
    }
    log("cannot open the window: %s", SDL_GetError());
    close();
    return false;
}

bool View::openWindow(const WindowOptions& options) {
    askForContext(options.format);
    const Size size = options.size.value_or(chooseWindowSize(options.offscreen));
    const Uint32 onDisplay = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::lround(size.width), std::lround(size.height),
                              SDL_WINDOW_OPENGL | (options.offscreen ? 0 : onDisplay));
    if (!window) {
        // `close` does nothing without a window, so the video start is undone here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) return false;
    keepDriverLoaded();
    // Only against tearing: the host keeps time by its own clock.
    SDL_GL_SetSwapInterval(1);

    // On a dense display a window has more pixels than it was asked for.
    int unitsAcross = 0;
    SDL_GetWindowSize(window, &unitsAcross, nullptr);
    // If 640 units cover 1280 pixels, the density is 2. A size given in pixels is then divided by
    // it, and a chosen size is multiplied by it.
    const float density = getDrawableSize().width / static_cast<float>(std::max(unitsAcross, 1));
    if (options.size && density > 1)
        SDL_SetWindowSize(window, std::lround(size.width / density),
                          std::lround(size.height / density));
    const Size room = options.size.value_or(size * density);
    // Room of 1000 by 1000 with shapes from 0.5 to 0.75 gives a frame of 750 by 1000. Each opening
    // also resets the design resolution to this.
    windowSize = frameSize = {std::min(room.width, room.height * options.widest),
                              std::min(room.height, room.width / options.narrowest)};

    // Comes after the frame size is settled, so full screen adds bars and leaves the frame alone.
    if (options.fullscreen && !options.offscreen)
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return true;
}

void View::close() {
    if (!window) return;
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void View::present() {
    if (isOpen()) SDL_GL_SwapWindow(window);
}

Size View::getDrawableSize() const {
    int width = 0;
    int height = 0;
    if (window) SDL_GL_GetDrawableSize(window, &width, &height);
    return toSize(width, height);
}

Rect View::getViewport() const {
    if (frameSize.area() <= 0) return {};
    const Size room = getDrawableSize();
    // A frame of 640 by 960 in 1920 by 1080 pixels scales by min(3, 1.125), which gives 720 by
    // 1080 with its corner at (600, 0).
    const float scale = std::min(room.width / frameSize.width, room.height / frameSize.height);
    const Size size{std::round(frameSize.width * scale), std::round(frameSize.height * scale)};
    const Vec2 corner = room.center() - size.center();
    return {{std::floor(corner.x), std::floor(corner.y)}, size};
}

Vec2 View::toWorld(Vec2 fractions) const {
    const Rect viewport = getViewport();
    if (viewport.size.area() <= 0) return {};
    // Fractions count from the top and pixels from the bottom. In a viewport of 720 by 1080 at
    // (600, 0), (0.5, 0.25) is pixel (960, 810), so 0.5 across and 0.75 up. Over a black bar these
    // leave the range 0 to 1.
    const Vec2 pixel = getDrawableSize().at({fractions.x, 1 - fractions.y}) - viewport.origin;
    return windowSize.at({pixel.x / viewport.size.width, pixel.y / viewport.size.height});
}

View& view() {
    static Immortal<View> instance;
    return *instance;
}

}  // namespace vx
