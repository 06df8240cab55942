/*
 * Starts the game on a desktop: reads the options, finds the folders, opens the window, launches
 * the engine and runs the loop until the game ends. The order in play matters, as each step uses
 * what the earlier ones set up. A failure either throws a StartError, which runProgram reports, or
 * returns a failing status.
 */
#include <cstdio>
#include <cstdlib>

#include "Classes/app/AppInit.h"
#include "engine/assets/Loader.h"
#include "engine/core/Application.h"
#include "host/CommandLine.h"
#include "host/DesktopServices.h"
#include "host/Folders.h"
#include "host/Heap.h"
#include "host/WindowLoop.h"

namespace {

const char* const USAGE = R"(Usage: vexal [options]

Vexal Dental, a dental clinic for children. Play with the mouse or a finger; Escape is "back".

  --size WxH      the window's size in pixels, such as 640x960
  --fullscreen    fill the screen
  --save-dir DIR  keep the progress there instead of in ~/.local/share/vexal-dental
  --help          show this text
)";

void requireDisplay() {
    // SDL_VIDEODRIVER counts too, because it can name a driver that needs no display, such as
    // "dummy".
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* value = std::getenv(variable); value && *value) return;
    }
    throw StartError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

int play(std::span<char*> arguments) {
    // The backgrounds fill screens from 640 x 1500 to 720 x 960.
    vx::WindowOptions window{
        .title = "Vexal Dental", .narrowest = 640.0f / 1500, .widest = 720.0f / 960};
    std::filesystem::path saveFolder;
    bool wantsHelp = false;

    CommandLine commandLine;
    // The readers write straight into these locals by reference, so they are declared before the
    // command line and outlive it.
    commandLine.option("--size", [&](auto& value) { window.size = CommandLine::toSize(value); });
    commandLine.flag("--fullscreen", window.fullscreen);
    commandLine.option("--save-dir", [&](auto& value) { saveFolder = value; });
    commandLine.flag("--help", wantsHelp);
    commandLine.parse(arguments);
    // Looked at after the whole line is parsed, so an unknown option beside --help is still an
    // error. Coming before the folders and the display, the help needs neither.
    if (wantsHelp) {
        std::fputs(USAGE, stdout);
        return EXIT_SUCCESS;
    }

    // findSaveFolder runs just when no --save-dir was given, so that option also works without a
    // home folder.
    const vx::Engine::Config config{findResourceFolder(),
                                    saveFolder.empty() ? findSaveFolder() : saveFolder};
    requireDisplay();
    // The threshold applies to later allocations, so it is set before any picture is loaded.
    configureHeap();
    vexal_app_init(nullptr);
    // The format has to be known before the window is opened with it.
    window.format = vx::Application::get()->getSurfaceFormat();
    if (!vx::view().open(window)) return EXIT_FAILURE;

    vx::Engine engine(config);
    vx::loader().setPace(vx::Loader::Pace::Smooth);
    // Declared after the engine and so destroyed before it, which ends its subscription while the
    // engine still exists.
    const DesktopServices services;
    if (!engine.launch()) throw StartError("the game could not start");
    runWindowLoop(engine);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** arguments) {
    return runProgram("vexal", [&] { return play({arguments, arguments + count}); });
}
