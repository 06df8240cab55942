#include "engine/audio/EffectCache.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/assets/DecodeLog.h"
#include "engine/assets/Loader.h"
#include "engine/audio/Decoders.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace vx {
namespace {

/// Every decode of an effect goes through here, so that one on the thread that steps the game is
/// seen in the decode log.
Mix_Chunk* decode(const std::string& file, const std::string& path) {
    decodes().note(file);
    return decoders::decodeEffect(path);
}

}  // namespace

EffectCache::EffectCache(std::size_t budget, InUse inUse)
    : budget(budget), inUse(std::move(inUse)) {}

EffectCache::~EffectCache() = default;

std::optional<Mix_Chunk*> EffectCache::get(const std::string& file, bool hasDevice) {
    const auto [entry, isNew] = effects.try_emplace(file);
    if (isNew) entry->second.chunk = load(file, hasDevice);
    entry->second.lastUse = ++uses;
    const std::optional<Owned>& chunk = entry->second.chunk;
    return chunk ? std::optional(chunk->get()) : std::nullopt;
}

std::optional<EffectCache::Owned> EffectCache::load(const std::string& file, bool hasDevice) {
    const std::string path = files().getFullPath(file);
    if (!hasDevice) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return Owned(nullptr, Mix_FreeChunk);
        logMissingAsset(file, "no such file");
        return std::nullopt;
    }
    if (Mix_Chunk* chunk = decode(file, path)) return Owned(chunk, Mix_FreeChunk);
    logMissingAsset(file, decoders::lastError());
    return std::nullopt;
}

void EffectCache::keep(const std::string& file, bool hasDevice) {
    kept.insert(file);
    get(file, hasDevice);
}

void EffectCache::decodeAhead(const std::string& file) {
    ahead.insert(file);
    if (effects.contains(file) || decoding.contains(file)) return;
    // Owns the decoded effect until the cache does, even when the request is forgotten.
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        ~Decoded() {
            if (chunk) Mix_FreeChunk(chunk);
        }
    };
    auto decoded = std::make_shared<Decoded>();
    decoding.insert(file);
    loader().run(
        nullptr,
        [decoded, file, path = files().getFullPath(file)] { decoded->chunk = decode(file, path); },
        [this, decoded, file, forDevice = clearings] {
            if (forDevice != clearings) return;
            decoding.erase(file);
            // A bad file is left to `get`, which logs it.
            if (decoded->chunk) adopt(file, std::exchange(decoded->chunk, nullptr));
        });
}

void EffectCache::adopt(const std::string& file, Mix_Chunk* chunk) {
    const auto [entry, isNew] = effects.try_emplace(file);
    if (isNew)
        entry->second.chunk = Owned(chunk, Mix_FreeChunk);
    else
        Mix_FreeChunk(chunk);
    entry->second.lastUse = ++uses;
}

void EffectCache::unload(const std::string& file) {
    effects.erase(file);
    kept.erase(file);
}

void EffectCache::trimTo(std::size_t bytes) {
    std::size_t total = 0;
    std::vector<decltype(effects)::iterator> candidates;
    for (auto entry = effects.begin(); entry != effects.end(); ++entry) {
        const Mix_Chunk* chunk = entry->second.chunk ? entry->second.chunk->get() : nullptr;
        if (!chunk) continue;
        total += chunk->alen;
        if (!kept.contains(entry->first) && !(bytes > 0 && ahead.contains(entry->first)))
            candidates.push_back(entry);
    }
    if (total <= bytes) return;
    // Whether a sound is playing is asked of the mixer under its lock, so only of those that
    // would go, oldest first, until the rest fit.
    std::ranges::sort(candidates, {}, [](const auto& entry) { return entry->second.lastUse; });
    for (const auto& entry : candidates) {
        if (total <= bytes) return;
        const Mix_Chunk* chunk = entry->second.chunk->get();
        if (inUse(chunk)) continue;
        total -= chunk->alen;
        effects.erase(entry);
    }
}

void EffectCache::releaseUnused() {
    ahead.clear();
    trimTo(0);
}

void EffectCache::clear() {
    if (!decoding.empty()) loader().waitForWork();
    ++clearings;
    decoding.clear();
    effects.clear();
    kept.clear();
    ahead.clear();
}

}  // namespace vx
