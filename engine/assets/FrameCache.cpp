/*
 * Keeps two maps: what each sheet file says, by path, and the registered frames, by name. Adding a
 * sheet parses its file unless that is stored already, checks the shapes against the texture and
 * then registers the frames, where a later sheet takes over a name in use. The two removals tell a
 * sheet's own frames from those of another by comparing textures.
 */
#include "engine/assets/FrameCache.h"

#include "engine/assets/Field.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Immortal.h"

namespace vx {

bool FrameCache::addSheet(const std::string& path) {
    return readAsset(path, [&] {
        const Sheet& sheet = readSheet(path);
        return addFrames(sheet, textures().load(sheet.picture));
    });
}

bool FrameCache::addSheet(const std::string& path, Texture* texture) {
    return texture && readAsset(path, [&] { return addFrames(readSheet(path), texture); });
}

const FrameCache::Sheet& FrameCache::readSheet(const std::string& path) {
    // An `unordered_map` leaves its elements in place when others are added, so the returned
    // reference holds until `clear`.
    if (const auto found = sheets.find(path); found != sheets.end()) return found->second;
    const Field file = Field::load(path);
    Sheet sheet{file["texture"].text(), {}};
    for (const auto& [name, description] : file["frames"].members())
        sheet.shapes.emplace_back(name, FrameShape::read(description));
    if (sheet.shapes.empty()) throw BadAsset("has no frames");
    // Stored last, so a sheet that fails to read leaves no entry and is read again next time.
    return sheets[path] = std::move(sheet);
}

bool FrameCache::addFrames(const Sheet& sheet, Texture* texture) {
    if (!texture) return false;
    // First, so that a bad sheet registers none of its frames.
    for (const auto& [name, shape] : sheet.shapes) shape.checkInside(*texture);
    for (const auto& [name, shape] : sheet.shapes) {
        RefPtr<SpriteFrame>& frame = byName[name];
        // A frame that already matches is left alone, so that adding a sheet twice does not part
        // the cache from the users of its frames.
        if (!frame || frame->getTexture() != texture || frame->getShape() != shape)
            frame = new SpriteFrame(*texture, shape);
    }
    return true;
}

SpriteFrame* FrameCache::get(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) logMissingAsset(name, "is in no registered sheet");
    return frame;
}

SpriteFrame* FrameCache::find(const std::string& name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second.get();
}

void FrameCache::removeUnused(const std::unordered_set<std::string>& spared) {
    std::unordered_set<const SpriteFrame*> kept;
    for (const std::string& path : spared) {
        const auto sheet = sheets.find(path);
        if (sheet == sheets.end()) continue;
        const Texture* picture = textures().find(sheet->second.picture);
        for (const auto& [name, shape] : sheet->second.shapes) {
            const auto frame = byName.find(name);
            if (frame != byName.end() && frame->second->getTexture() == picture)
                kept.insert(frame->second.get());
        }
    }
    std::erase_if(byName, [&](const auto& entry) {
        // A count of 1 is the map's own `RefPtr`, so nothing else uses the frame.
        return entry.second->getReferenceCount() == 1 && !kept.contains(entry.second.get());
    });
}

void FrameCache::removeSheet(const std::string& path) {
    const auto sheet = sheets.find(path);
    if (sheet == sheets.end()) return;
    const Texture* picture = textures().find(sheet->second.picture);
    for (const auto& [name, shape] : sheet->second.shapes) {
        const auto frame = byName.find(name);
        if (frame != byName.end() && frame->second->getTexture() == picture) byName.erase(frame);
    }
}

void FrameCache::clear() {
    byName.clear();
    // `removeSheet` leaves these entries, so it takes a `clear` for `addSheet` to read a changed
    // file again.
    sheets.clear();
}

FrameCache& frames() {
    static Immortal<FrameCache> instance;
    return *instance;
}

}  // namespace vx
