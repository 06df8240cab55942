#pragma once

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Geometry.h"
#include "host/DesktopServices.h"
#include "tools/TemporaryFolder.h"

struct DriveOptions {
    /// One of `getScreenNames()`; without one the game starts as it does for a player.
    std::string screen = {};
    int model = 1;
    vx::Size size{640, 960};
    unsigned seed = 1;
    /// Without one, a temporary folder.
    std::filesystem::path saveFolder = {};
    /// Without one, the baked resources.
    std::filesystem::path resourceFolder = {};
    /// Whether the desktop stands in for the phone's services.
    bool withHost = true;
    /// The game's, so that a run never waits for the mix; the device's to record the mix in
    /// real time, as a child hears it.
    vx::Audio::Clock soundClock = vx::Audio::Clock::Game;
};

/// The real game without a window or a sound card. It moves only when a `Player` steps it, and so
/// does its mix, unless it plays on the device's clock.
class Driver {
public:
    /// Throws `StartError`.
    explicit Driver(const DriveOptions& options);

    bool hasEnded() const { return engine->hasEnded(); }
    /// Draws the screen as it is into a PNG file.
    bool saveScreenshot(const std::string& path);

private:
    TemporaryFolder temporarySaves;
    std::optional<vx::Engine> engine;
    std::optional<DesktopServices> services;
};
