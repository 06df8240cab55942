#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace vx {

/// The bits of each channel of the drawing surface.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
};

struct WindowOptions {
    std::string title;
    /// In pixels. Without one the window is 2:3 and small enough for the display.
    std::optional<Size> size = std::nullopt;
    /// The shapes, as width over height, that the picture may take. A window that is narrower or
    /// wider than that gets black bars.
    float narrowest = 0.01f;
    float widest = 100;
    SurfaceFormat format = {};
    bool fullscreen = false;
    /// Draws without a display; only `Renderer::readScreen` sees the picture.
    bool offscreen = false;
};

/// The window with its GL context, and how the game's points map to its pixels. A window that is
/// resized keeps the picture's shape, with black bars beside it.
class View {
public:
    /// False, after one line in the log, when there is no display or no GL.
    bool open(const WindowOptions& options);
    bool isOpen() const { return context != nullptr; }
    void close();
    /// Shows what was drawn.
    void present();

    /// The pixels that the game has to fill.
    Size getFrameSize() const { return frameSize; }
    /// Sets how many points the frame is across and up; until then a point is a pixel.
    void setDesignResolution(Size points) { windowSize = points; }
    /// The design resolution.
    Size getWindowSize() const { return windowSize; }
    Rect getVisibleRect() const { return {{}, getWindowSize()}; }
    /// The world point under a point of the window, given in fractions of it from its top left.
    Vec2 toWorld(Vec2 fractions) const;

    /// The pixels between the black bars, as the window is now.
    Rect getViewport() const;
    /// Tells the GL contexts of a process apart; 0 while there is none.
    int getContextId() const { return isOpen() ? timesOpened : 0; }

private:
    bool openWindow(const WindowOptions& options);
    Size getDrawableSize() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    int timesOpened = 0;
    Size frameSize;
    Size windowSize;
};

View& view();

}  // namespace vx
