/*
 * Carries out the loading and releasing that a screen's file table describes. Each load first
 * flattens the table into one batch of rigs and pictures for the rig cache. Frames of sheets are
 * registered in a separate step, because they need a decoded picture to point at. Sounds and popup
 * texts go their own way in the background.
 */
#include "Classes/app/ScreenFiles.h"

#include <utility>

#include "Classes/app/AudioHelper.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/ui/Layout.h"

using namespace vx;

namespace {

struct Batch {
    std::vector<std::string> rigs;
    std::vector<std::string> pictures;
};

// Borrowed rigs and sheet pictures are merged in, so they load like the screen's own. Only the
// table keeps the difference, which letGo relies on.
Batch batchOf(const ScreenFiles& files) {
    Batch batch{files.rigs, files.pictures};
    batch.rigs.insert(batch.rigs.end(), files.borrowedRigs.begin(), files.borrowedRigs.end());
    for (const SheetFiles& sheet : files.sheets) batch.pictures.emplace_back(sheet.picture);
    return batch;
}

void registerDecodedSheets(const ScreenFiles& files) {
    for (const SheetFiles& sheet : files.sheets) {
        // `find` only looks the picture up, so a sheet whose picture is not in the cache is
        // skipped.
        if (Texture* picture = textures().find(sheet.picture))
            frames().addSheet(sheet.plist, picture);
    }
}

}  // namespace

std::unordered_set<std::string> ScreenFiles::getPictures() const {
    const std::vector<std::string> listed = batchOf(*this).pictures;
    std::unordered_set<std::string> named(listed.begin(), listed.end());
    for (const auto* files : {&rigs, &borrowedRigs}) {
        for (const std::string& file : *files) {
            // The `vx::` is needed, as the member `rigs` hides the function of that name. A rig
            // that is not loaded adds no pictures, so the result can grow once loading is done.
            const RefPtr<const Rig> rig = vx::rigs().findByFile(file);
            if (!rig) continue;
            for (const Rig::BoneDesign& bone : rig->bones) {
                for (const Rig::Display& display : bone.displays) {
                    if (display.frame) named.insert(display.frame->getTexture()->getSource());
                }
            }
        }
    }
    return named;
}

void ScreenFiles::decodeAhead(const Ref* requester, std::function<void()> done) const {
    prepareAhead();
    decodePicturesAhead(requester, std::move(done));
}

void ScreenFiles::decodePicturesAhead(const Ref* requester, std::function<void()> done) const {
    const Batch batch = batchOf(*this);
    vx::rigs().preloadAsync(batch.rigs, batch.pictures, requester, std::move(done));
}

void ScreenFiles::loadNow() const {
    prepareAhead();
    const Batch batch = batchOf(*this);
    vx::rigs().preload(batch.rigs, batch.pictures);
    // Has to follow the preload, which brings in the pictures that the sheets look up.
    registerDecodedSheets(*this);
}

void ScreenFiles::prepareAhead() const {
    for (const std::string& file : sounds) AudioHelper::getInstance()->preloadSoundAsync(file);
    for (const LayoutTexts& popup : texts) prepareLayoutTexts(popup.layout, popup.setTexts);
}

// Borrowed rigs stay, since another screen drops them. Pictures and sheet frames are not touched
// here; dropSheets handles the frames.
void ScreenFiles::letGo() const {
    for (const std::string& file : rigs) vx::rigs().remove(file);
    for (const std::string& file : sounds) AudioHelper::getInstance()->unloadSound(file);
}

void ScreenFiles::dropSheets() const {
    for (const SheetFiles& sheet : sheets) frames().removeSheet(sheet.plist);
}

void registerSheet(const SheetFiles& sheet) {
    frames().addSheet(sheet.plist, textures().load(sheet.picture));
}
