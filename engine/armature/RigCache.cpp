/*
 * Loads rig files, at once or in the background, and keeps the rigs for lookup by file or by the
 * name inside. Background work has two halves: decoding reads the description and the pixels
 * without touching the cache or making textures, and finishing makes the texture, builds the rig
 * and stores it. Both ways of loading end in `keep`, which holds one entry per file with the
 * newest in front. The lookup by name relies on that order.
 */
#include "engine/armature/RigCache.h"

#include <algorithm>

#include "engine/assets/Field.h"
#include "engine/assets/Loader.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Immortal.h"
#include "engine/core/Trace.h"

namespace vx {
namespace {

/// As much of a rig as a worker thread can prepare.
struct Decoded {
    Field description;
    /// Let go once the texture is made.
    std::optional<Texture::Pixels> picture;

    // Counts the pixels alone; the description is left out.
    std::size_t getBytes() const { return picture ? picture->getBytes() : 0; }
};

// Can run on a worker, so it stops at pixels and leaves the texture to `finishRig`. A rig whose
// picture cannot be loaded counts as failed as a whole.
std::optional<Decoded> decode(const std::string& file) {
    return readAsset(file, [&]() -> std::optional<Decoded> {
        Field description = Field::load(file);
        std::optional<Image> picture = Image::load(description["texture"].text());
        if (!picture) throw BadDependency();
        return Decoded{std::move(description), std::move(*picture)};
    });
}

RefPtr<const Rig> build(const Field& description, Texture* texture) {
    if (!texture) throw BadDependency();
    return Rig::read(description, *texture);
}

RefPtr<const Rig> readRig(const std::string& file) {
    return readAsset(file, [&] {
        const Field description = Field::load(file);
        return build(description, textures().load(description["texture"].text()));
    });
}

RefPtr<const Rig> finishRig(const std::string& file, Decoded& decoded) {
    return readAsset(file, [&] {
        const std::string picture = decoded.description["texture"].text();
        Texture* texture = decoded.picture ? textures().add(picture, *decoded.picture) : nullptr;
        // The pixels are needed no longer than the call above, so their memory is free again
        // before the rig is built.
        decoded.picture.reset();
        return build(decoded.description, texture);
    });
}

}  // namespace

bool RigCache::load(const std::string& file) {
    const TraceZone zone([&] { return "rig " + file; });
    const RefPtr<const Rig> known = findByFile(file);
    // A rig that is already there is kept again, which moves it to the front: loading a file anew
    // makes it win over another file's rig of the same name.
    return keep(file, known ? known : readRig(file));
}

/// What `preload` decodes, which any thread can do.
struct RigCache::Batch {
    std::vector<std::string> files;
    std::vector<std::string> pictures;
    std::vector<std::optional<Decoded>> decodedRigs;
    std::vector<std::optional<Texture::Pixels>> decodedPictures;

    void decodeAll() {
        // Both results are sized before any work starts. Each work then writes to its own slot,
        // and no vector grows while others write to it. The works hold `this`, so the batch must
        // stay where it is until they have run.
        decodedRigs.resize(files.size());
        decodedPictures.resize(pictures.size());
        std::vector<std::function<void()>> works;
        for (std::size_t index = 0; index < files.size(); ++index)
            works.emplace_back([this, index] { decodedRigs[index] = decode(files[index]); });
        for (std::size_t index = 0; index < pictures.size(); ++index)
            works.emplace_back(
                [this, index] { decodedPictures[index] = Image::load(pictures[index]); });
        Loader::runTogether(std::move(works));
    }

    /// What waits for `finish`.
    std::size_t getBytes() const {
        std::size_t bytes = 0;
        for (const std::optional<Decoded>& rig : decodedRigs) bytes += rig ? rig->getBytes() : 0;
        for (const std::optional<Texture::Pixels>& picture : decodedPictures)
            bytes += picture ? picture->getBytes() : 0;
        return bytes;
    }
};

// Files that are loaded already are left out and, unlike in `load`, keep their place in the order.
// A file listed twice is taken twice, but `finish` skips the second once the first is stored.
RigCache::Batch RigCache::select(const std::vector<std::string>& files,
                                 const std::vector<std::string>& pictures) const {
    Batch batch;
    std::ranges::copy_if(files, std::back_inserter(batch.files),
                         [this](const std::string& file) { return !findByFile(file); });
    std::ranges::copy_if(pictures, std::back_inserter(batch.pictures),
                         [](const std::string& picture) { return !textures().find(picture); });
    return batch;
}

void RigCache::finish(Batch& batch) {
    // Each picture is let go once GL has it, so that the batch never holds two copies of all.
    for (std::size_t index = 0; index < batch.pictures.size(); ++index) {
        // A picture that failed to decode has an empty slot and is passed over; the others still
        // go in.
        if (batch.decodedPictures[index])
            textures().add(batch.pictures[index], *batch.decodedPictures[index]);
        batch.decodedPictures[index].reset();
    }
    for (std::size_t index = 0; index < batch.files.size(); ++index) {
        const std::string& file = batch.files[index];
        // A load that has come meanwhile wins.
        if (batch.decodedRigs[index] && !findByFile(file))
            keep(file, finishRig(file, *batch.decodedRigs[index]));
        // Also frees the pixels of a rig that was passed over because its file had been loaded in
        // the meantime.
        batch.decodedRigs[index].reset();
    }
}

void RigCache::preload(const std::vector<std::string>& files,
                       const std::vector<std::string>& pictures) {
    Batch batch = select(files, pictures);
    batch.decodeAll();
    finish(batch);
}

void RigCache::preloadAsync(const std::vector<std::string>& files,
                            const std::vector<std::string>& pictures, const Ref* requester,
                            std::function<void()> done) {
    // The batch is shared by the two steps below, which run after this function has returned. What
    // is missing is settled now, at the time of the request.
    const auto batch = std::make_shared<Batch>(select(files, pictures));
    loader().decode(
        requester,
        [batch] {
            batch->decodeAll();
            return batch->getBytes();
        },
        [this, batch, done = std::move(done)] {
            finish(*batch);
            // Runs after `finish`, so the callback can already find the new rigs.
            if (done) done();
        });
}

void RigCache::loadAsync(const std::string& file, const Ref* requester,
                         std::function<void()> done) {
    // The request holds on to a rig that is there already, in case it is removed meanwhile.
    const RefPtr<const Rig> known = findByFile(file);
    // The slot through which the worker hands its result to the finishing step. It stays empty
    // when the rig was known or the decoding failed.
    const auto decoded = std::make_shared<std::optional<Decoded>>();
    const auto work = [file, decoded, needed = !known]() -> std::size_t {
        // A known rig skips the decoding but still takes the way through the loader, so `done` is
        // reached by the same path in both cases.
        if (needed) *decoded = decode(file);
        return *decoded ? (*decoded)->getBytes() : 0;
    };
    loader().decode(requester, work, [this, file, known, decoded, done = std::move(done)] {
        // The rig held since the request comes first, then one that another load has stored
        // meanwhile, and the decoded data last.
        RefPtr<const Rig> rig = known ? known : findByFile(file);
        if (!rig && *decoded) rig = finishRig(file, **decoded);
        // Stores a known rig again even if it was removed during the wait; a null rig changes
        // nothing. If another load has won, `finishRig` did not run and the pixels are still held,
        // hence the release below.
        keep(file, std::move(rig));
        // The picture goes here, once GL has it, and a worker lets go of the description, which
        // takes a while.
        if (*decoded) {
            (*decoded)->picture.reset();
            loader().run(
                nullptr, [decoded] { decoded->reset(); }, [] {});
        }
        if (done) done();
    });
}

void RigCache::remove(const std::string& file) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.file == file; });
}

// Entries are searched from the newest, so the first match is the rig loaded last. The result is a
// plain pointer: a caller that needs the rig beyond its removal has to hold a `RefPtr`.
const Rig* RigCache::find(const std::string& rigName) const {
    const auto found = std::ranges::find_if(
        entries, [&](const Entry& entry) { return entry.rig->name == rigName; });
    return found == entries.end() ? nullptr : found->rig.get();
}

RefPtr<const Rig> RigCache::findByFile(const std::string& file) const {
    const auto found = std::ranges::find(entries, file, &Entry::file);
    return found == entries.end() ? nullptr : found->rig.get();
}

bool RigCache::keep(const std::string& file, RefPtr<const Rig> rig) {
    // A failed load ends here, before `remove`, so an earlier rig of that file stays.
    if (!rig) return false;
    // `rig` is a counted reference of its own, so a rig that is being kept again survives the
    // removal of its old entry.
    remove(file);
    entries.insert(entries.begin(), {file, std::move(rig)});
    return true;
}

// Made on the first call. Background requests hold a plain pointer to the cache, so it has to
// outlive them.
RigCache& rigs() {
    static Immortal<RigCache> instance;
    return *instance;
}

}  // namespace vx
