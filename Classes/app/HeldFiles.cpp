#include "Classes/app/HeldFiles.h"

#include <unordered_set>

#include "engine/assets/FrameCache.h"
#include "engine/assets/TextCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"

using namespace vx;

namespace {

std::vector<const HeldFiles*>& held() {
    static Immortal<std::vector<const HeldFiles*>> all;
    return *all;
}

}  // namespace

HeldFiles::HeldFiles() {
    held().push_back(this);
}

HeldFiles::~HeldFiles() {
    std::erase(held(), this);
}

void releaseUnusedFiles() {
    std::unordered_set<std::string> sheets;
    std::unordered_set<std::string> pictures;
    for (const HeldFiles* holder : held()) {
        for (const ScreenFiles& table : holder->getTables()) {
            for (const SheetFiles& sheet : table.sheets) sheets.insert(sheet.plist);
            pictures.insert(table.pictures.begin(), table.pictures.end());
        }
    }
    frames().removeUnused(sheets);
    textures().removeUnused(pictures);
    texts().removeUnused();
    audio().releaseUnusedEffects();
    for (const HeldFiles* holder : held()) {
        for (const ScreenFiles& table : holder->getTables()) table.prepareAhead();
    }
}
