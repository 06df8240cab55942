#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct Mix_Chunk;

namespace vx {

/// The decoded effects, kept for when they are played again, within a budget: decoded in float,
/// the voices of a few screens would hold tens of megabytes. A bad file is remembered too, so that
/// it is logged once.
///
/// Three kinds of effect outlast the budget: those a screen keeps until it unloads them, those it
/// had decoded ahead until `releaseUnused`, and those that `inUse` names.
class EffectCache {
public:
    using InUse = std::function<bool(const Mix_Chunk*)>;

    EffectCache(std::size_t budget, InUse inUse);
    ~EffectCache();

    /// Nothing for a bad file. Without a device a file that is there gives null.
    std::optional<Mix_Chunk*> get(const std::string& file, bool hasDevice);
    /// Decodes the file now and keeps it until it is unloaded.
    void keep(const std::string& file, bool hasDevice);
    /// Decodes the file on a worker, so that playing it first costs no step a decoding. Should it
    /// be asked for before that decode lands, it is decoded once all the same: the asker waits
    /// for the decode under way, or does it itself while no worker has begun it.
    void decodeAhead(const std::string& file);
    void unload(const std::string& file);
    /// Frees the effect unless it is kept or in use, and ends the grace of its decode ahead; one
    /// still being decoded is dropped when it lands.
    void release(const std::string& file);
    /// Frees what is over the budget, those played longest ago first.
    void trim() { trimTo(budget); }
    /// Frees every effect that is neither kept, in use nor `spared`, and ends the grace of those
    /// decoded ahead but for the spared ones, which a screen still there has asked for.
    void releaseUnused(const std::set<std::string>& spared = {});
    /// Frees everything, once the device that it was decoded for has closed. Decodes under way
    /// are waited for and dropped.
    void clear();

private:
    using Owned = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
    struct Entry {
        std::optional<Owned> chunk;
        std::uint64_t lastUse = 0;
    };

    struct Pending;

    std::optional<Owned> load(const std::string& file, bool hasDevice);
    /// Takes an effect decoded on a worker, unless the file has been asked for meanwhile.
    void adopt(const std::string& file, Mix_Chunk* chunk);
    void trimTo(std::size_t bytes);

    std::size_t budget;
    InUse inUse;
    std::map<std::string, Entry> effects;
    std::uint64_t uses = 0;
    std::set<std::string> kept;
    std::set<std::string> ahead;
    std::map<std::string, std::shared_ptr<Pending>> decoding;
    /// A decode that finishes after `clear` belongs to a device that has closed.
    int clearings = 0;
};

}  // namespace vx
