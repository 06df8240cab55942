/*
 * Boots the whole game into an off-screen window and leaves it one step into its first screen, for
 * a `Player` to drive from there. The constructor works in a fixed order: engine, application,
 * window, desktop services if asked for, seed, first screen. A step that fails throws, so a
 * finished `Driver` has a started game.
 */
#include "tools/Driver.h"

#include <cstdlib>

#include "Classes/app/AppDelegate.h"
#include "Classes/app/AppInit.h"
#include "Classes/libs/kfr_extends/BQUtility.h"
#include "engine/render/Renderer.h"
#include "host/CommandLine.h"
#include "host/Folders.h"
#include "tools/Screens.h"
#include "tools/players/Player.h"

using namespace vx;

Driver::Driver(const DriveOptions& options) {
    // Unless the caller chose one, such as "disk" to record the mix.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // `temporarySaves` is declared before `engine`, so its folder exists by now and is deleted
    // only after the engine has gone.
    engine.emplace(Engine::Config{
        options.resourceFolder.empty() ? findResourceFolder() : options.resourceFolder,
        options.saveFolder.empty() ? temporarySaves.path() : options.saveFolder,
        options.soundClock});
    vexal_app_init(nullptr);
    auto& application = dynamic_cast<AppDelegate&>(*Application::get());
    const WindowOptions window{.title = "vexal-drive",
                               .size = options.size,
                               .format = application.getSurfaceFormat(),
                               .offscreen = true};
    if (!view().open(window)) throw StartError("there is no off-screen GL");
    if (options.withHost) services.emplace();
    namespaceBQ::BQUtility::seed(options.seed);

    // `setUpScreen` has to succeed before `openScreen` runs. An unknown screen name gives false as
    // well, and so ends in the same `StartError`.
    const bool started = options.screen.empty() ? engine->launch()
                                                : application.setUpScreen() &&
                                                      openScreen(options.screen, options.model);
    if (!started) throw StartError("the game could not start");
    Player().step();
}

bool Driver::saveScreenshot(const std::string& path) {
    engine->draw(Engine::Rasterise::Yes);
    return renderer().readScreen().savePng(path);
}
