/*
 * Finds the folder to read the game's resources from by walking up from the executable, and the
 * folder to save in from the environment.
 */
#include "host/Folders.h"

#include <cstdlib>

#include "host/CommandLine.h"

namespace fs = std::filesystem;

fs::path findResourceFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // The root is tried last: for /a/b/game the folders are /a/b, /a and /.
    for (fs::path folder = program; folder != folder.root_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "Resources" / "loading")) return folder / "Resources";
    }
    throw StartError("no Resources folder beside or above " + program.string() +
                     "; play.sh bakes it");
}

fs::path findSaveFolder() {
    const char* const GAME_FOLDER = "vexal-dental";
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / GAME_FOLDER;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share" / GAME_FOLDER;
    throw StartError("there is no home folder to save in; name a folder with --save-dir");
}
