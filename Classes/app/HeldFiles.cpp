/*
 * Keeps a list of the living holders and works out from their tables which files may go, be set
 * aside or come back. Covering a screen marks the holders under it, and uncovering clears the
 * marks. releaseUnusedFiles reads the same list and marks to decide what to spare.
 */
#include "Classes/app/HeldFiles.h"

#include <set>
#include <unordered_set>

#include "engine/assets/FrameCache.h"
#include "engine/assets/TextCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"

using namespace vx;

namespace {

// The pointers do not own the holders: each one enters itself when constructed and leaves when
// destroyed, which is why holders cannot be copied.
std::vector<HeldFiles*>& held() {
    static Immortal<std::vector<HeldFiles*>> all;
    return *all;
}

}  // namespace

HeldFiles::HeldFiles() {
    held().push_back(this);
}

HeldFiles::~HeldFiles() {
    std::erase(held(), this);
}

std::unordered_set<std::string> picturesUnder(const HeldFiles& above,
                                              const ScreenFiles& alsoAbove) {
    std::unordered_set<std::string> under;
    for (const HeldFiles* holder : held()) {
        if (holder == &above) continue;
        for (const ScreenFiles& table : holder->getTables()) under.merge(table.getPictures());
    }
    // Pictures that both sides name drop out. With a and b below, b in above and c in alsoAbove,
    // only a is left.
    for (const ScreenFiles& table : above.getTables()) {
        for (const std::string& picture : table.getPictures()) under.erase(picture);
    }
    for (const std::string& picture : alsoAbove.getPictures()) under.erase(picture);
    return under;
}

std::unordered_set<std::string> picturesShownLater() {
    std::unordered_set<std::string> later;
    std::unordered_set<std::string> atOnce;
    for (const HeldFiles* holder : held()) {
        // A table counts as later only if its holder is covered as well; a single table that needs
        // the picture at once keeps it out of the result.
        for (const ScreenFiles& table : holder->getTables())
            (holder->isCovered() && table.shownLater ? later : atOnce).merge(table.getPictures());
    }
    std::erase_if(later, [&](const std::string& picture) { return atOnce.contains(picture); });
    return later;
}

void coverScreensUnder(const HeldFiles& above) {
    std::unordered_set<std::string> sounds;
    for (HeldFiles* holder : held()) {
        if (holder == &above) continue;
        holder->covered = true;
        for (const ScreenFiles& table : holder->getTables())
            sounds.insert(table.sounds.begin(), table.sounds.end());
    }
    for (const ScreenFiles& table : above.getTables()) {
        for (const std::string& sound : table.sounds) sounds.erase(sound);
    }
    for (const std::string& sound : sounds) audio().releaseEffect(sound);
    // Has to follow the loop that sets the covered marks, since picturesShownLater reads them.
    textures().setAside(picturesShownLater());
}

void uncoverScreens() {
    // Taken before the marks are cleared, as afterwards no holder would count as covered and the
    // set would be empty.
    const std::unordered_set<std::string> later = picturesShownLater();
    for (HeldFiles* holder : held()) holder->covered = false;
    // Queued after whatever back waits for, and waited for by nothing.
    textures().restoreAsync(
        nullptr, {}, [&later](const std::string& picture) { return later.contains(picture); });
}

void releaseUnusedFiles() {
    std::unordered_set<std::string> sheets;
    std::unordered_set<std::string> pictures;
    // Those of the screens that are shown are decoded already, and would only be decoded again.
    std::set<std::string> sounds;
    // Sheets and pictures are spared for covered holders too, sounds only for the others.
    for (const HeldFiles* holder : held()) {
        for (const ScreenFiles& table : holder->getTables()) {
            for (const SheetFiles& sheet : table.sheets) sheets.insert(sheet.plist);
            pictures.insert(table.pictures.begin(), table.pictures.end());
            if (!holder->isCovered()) sounds.insert(table.sounds.begin(), table.sounds.end());
        }
    }
    frames().removeUnused(sheets);
    textures().removeUnused(pictures);
    texts().removeUnused();
    audio().releaseUnusedEffects(sounds);
    // Preparing comes after the release: texts().removeUnused() is given no list to spare, so
    // texts painted before it could be dropped again.
    for (const HeldFiles* holder : held()) {
        if (holder->isCovered()) continue;
        for (const ScreenFiles& table : holder->getTables()) table.prepareAhead();
    }
}
