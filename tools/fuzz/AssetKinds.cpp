/*
 * Finds the resource files of one kind by walking the whole resource folder. The ending decides,
 * and where two kinds share one, a piece of text inside the file does.
 */
#include "tools/fuzz/AssetKinds.h"

#include <algorithm>
#include <map>

#include "engine/storage/Files.h"
#include "host/Folders.h"

namespace fs = std::filesystem;

namespace {

struct Signs {
    std::string ending;
    std::string field = {};  ///< Tells kinds with the same ending apart.
};

const std::map<AssetKind, Signs> SIGNS = {
    {AssetKind::Png, {".png"}},
    {AssetKind::Jpeg, {".jpg"}},
    {AssetKind::Sheet, {".plist", "\"frames\""}},
    {AssetKind::Rig, {".ExportJson", "\"bones\""}},
    {AssetKind::Layout, {".ExportJson", "\"root\":"}},
    {AssetKind::Particles, {".plist", "\"life\""}},
    {AssetKind::BitmapFont, {".fnt"}},
    {AssetKind::Typeface, {".otf"}},
    {AssetKind::Table, {".csv"}},
    {AssetKind::Sound, {".mp3"}},
};

// Compares the ending first, so that only files which may fit are read. A `.ExportJson` file with
// `"bones"` in it is a rig, and one with `"root":` is a layout.
bool shows(const fs::path& file, const Signs& signs) {
    if (file.extension() != signs.ending) return false;
    return signs.field.empty() ||
           vx::files().read(file).value().find(signs.field) != std::string::npos;
}

}  // namespace

std::vector<std::string> findAssets(AssetKind kind) {
    const fs::path folder = findResourceFolder();
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (shows(file, SIGNS.at(kind))) paths.push_back(file.lexically_relative(folder));
    }
    // The order in which a folder is walked is not specified. Sorting gives the same list for the
    // same files.
    std::ranges::sort(paths);
    return paths;
}
