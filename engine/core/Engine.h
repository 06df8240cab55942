#pragma once

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace vx {

/// The frame loop, and the life of the engine's services. A host makes one, opens `view()`, calls
/// `launch`, and then feeds `input()` and calls `advance` until `hasEnded`.
class Engine {
public:
    struct Config {
        std::filesystem::path resourceFolder;
        std::filesystem::path saveFolder;
        Audio::Clock soundClock = Audio::Clock::Device;
    };

    /// Whether a step's draw pass reaches the screen.
    enum class Rasterise { No, Yes };

    explicit Engine(const Config& config);
    /// Releases the scenes, then the caches, then the drawing surface.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The one that exists.
    static Engine& get();

    /// Starts the installed `Application`.
    bool launch();
    /// Cancels the touch and tells the application. Repeated calls do nothing.
    void enterBackground();
    void enterForeground();

    /// Runs the steps that fit into this much real time, rasterising the last, and returns how
    /// many there were. After a stall a few are caught up and the rest dropped.
    int advance(double seconds);
    /// One step of `STEP_SECONDS`; nothing while the loop is stopped or once the game has ended.
    void step(Rasterise rasterise);
    /// The draw pass alone, which moves nothing on.
    void draw(Rasterise rasterise);

    void stopLoop() { looping = false; }
    void startLoop();
    bool isLooping() const { return looping; }

    /// How often the host should draw, in seconds.
    void setFrameInterval(double seconds) { frameInterval = seconds; }
    double getFrameInterval() const { return frameInterval; }
    /// While on, the draw calls and the number of live objects are logged once a second.
    void setShowStatistics(bool show) { showStatistics = show; }

    void end() { ended = true; }
    bool hasEnded() const { return ended; }
    /// The game time that has passed, in seconds.
    double getTime() const { return static_cast<double>(stepCount) * STEP_SECONDS; }

private:
    void logStatistics() const;

    double frameInterval = STEP_SECONDS;
    double owedSeconds = 0;
    long stepCount = 0;
    bool looping = true;
    bool inBackground = false;
    bool showStatistics = false;
    bool ended = false;
};

}  // namespace vx
