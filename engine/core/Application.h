#pragma once

#include <memory>

#include "engine/render/View.h"

namespace vx {

/// The game, as the engine sees it. There is one for the life of the process.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the drawing surface is made.
    virtual SurfaceFormat getSurfaceFormat() const = 0;
    /// Shows the first scene; false when the game cannot run.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

    static void install(std::unique_ptr<Application> application);
    /// Null until one is installed.
    static Application* get();
};

}  // namespace vx
