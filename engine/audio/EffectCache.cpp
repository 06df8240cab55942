#include "engine/audio/EffectCache.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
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

/// One decode ahead, which a worker does unless the main thread, asking for the effect before a
/// worker has begun, does it first.
struct EffectCache::Pending {
    enum class State { Waiting, Decoding, Landed };

    ~Pending() {
        if (chunk) Mix_FreeChunk(chunk);
    }

    /// On a worker.
    void decodeUnlessBegun(const std::string& file, const std::string& path) {
        {
            const std::scoped_lock lock(mutex);
            if (state != State::Waiting) return;
            state = State::Decoding;
        }
        land(decode(file, path));
    }

    /// On the main thread: the effect, once decoded by whichever thread began first, or null for
    /// a bad file with what went wrong.
    Mix_Chunk* finish(const std::string& file, const std::string& path) {
        std::unique_lock lock(mutex);
        if (state == State::Waiting) {
            state = State::Decoding;
            lock.unlock();
            land(decode(file, path));
            lock.lock();
        }
        landed.wait(lock, [this] { return state == State::Landed; });
        return std::exchange(chunk, nullptr);
    }

    Mix_Chunk* take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(chunk, nullptr);
    }

    std::string getError() {
        const std::scoped_lock lock(mutex);
        return error;
    }

    /// Only the main thread reads and writes it: false once the file has been released.
    bool wanted = true;

private:
    void land(Mix_Chunk* decoded) {
        const std::string why = decoded ? std::string() : decoders::lastError();
        {
            const std::scoped_lock lock(mutex);
            chunk = decoded;
            error = why;
            state = State::Landed;
        }
        landed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable landed;
    State state = State::Waiting;
    Mix_Chunk* chunk = nullptr;
    std::string error;
};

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
    const auto pending = decoding.find(file);
    if (pending == decoding.end()) {
        if (Mix_Chunk* chunk = decode(file, path)) return Owned(chunk, Mix_FreeChunk);
        logMissingAsset(file, decoders::lastError());
        return std::nullopt;
    }
    // Its decode ahead has yet to land.
    const std::shared_ptr<Pending> ahead = pending->second;
    decoding.erase(pending);
    if (Mix_Chunk* chunk = ahead->finish(file, path)) return Owned(chunk, Mix_FreeChunk);
    logMissingAsset(file, ahead->getError());
    return std::nullopt;
}

void EffectCache::keep(const std::string& file, bool hasDevice) {
    kept.insert(file);
    get(file, hasDevice);
}

void EffectCache::decodeAhead(const std::string& file) {
    ahead.insert(file);
    if (const auto pending = decoding.find(file); pending != decoding.end())
        pending->second->wanted = true;
    if (effects.contains(file) || decoding.contains(file)) return;
    // Owns the decoded effect until the cache does, even when the request is forgotten.
    const auto pending = std::make_shared<Pending>();
    decoding.emplace(file, pending);
    loader().run(
        nullptr,
        [pending, file, path = files().getFullPath(file)] {
            pending->decodeUnlessBegun(file, path);
        },
        [this, pending, file, forDevice = clearings] {
            if (forDevice != clearings) return;
            const auto found = decoding.find(file);
            // Taken already by a `get` that came first.
            if (found == decoding.end() || found->second != pending) return;
            decoding.erase(found);
            // A bad file is left to `get`, which logs it.
            Mix_Chunk* chunk = pending->take();
            if (chunk && pending->wanted)
                adopt(file, chunk);
            else if (chunk)
                Mix_FreeChunk(chunk);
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

void EffectCache::release(const std::string& file) {
    ahead.erase(file);
    if (const auto pending = decoding.find(file); pending != decoding.end())
        pending->second->wanted = false;
    const auto entry = effects.find(file);
    if (entry == effects.end() || kept.contains(file) || !entry->second.chunk) return;
    const Mix_Chunk* chunk = entry->second.chunk->get();
    if (chunk && !inUse(chunk)) effects.erase(entry);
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

void EffectCache::releaseUnused(const std::set<std::string>& spared) {
    std::erase_if(ahead, [&](const std::string& file) { return !spared.contains(file); });
    std::erase_if(effects, [&](const auto& entry) {
        const Mix_Chunk* chunk = entry.second.chunk ? entry.second.chunk->get() : nullptr;
        return chunk && !kept.contains(entry.first) && !spared.contains(entry.first) &&
               !inUse(chunk);
    });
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
