#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/armature/Rig.h"

namespace vx {

/// The rigs that armatures can be made from, loaded by file and found by the name inside.
class RigCache {
public:
    /// Loads the file unless it is there; false when it is missing.
    bool load(const std::string& file);
    /// Loads those of the rig files and pictures that are not there, decoding them side by side,
    /// so that a screen that needs them all waits for the slowest alone.
    void preload(const std::vector<std::string>& files, const std::vector<std::string>& pictures);
    /// The same in the background: `done` runs once all are there, as `Loader::run` says.
    void preloadAsync(const std::vector<std::string>& files,
                      const std::vector<std::string>& pictures, const Ref* requester,
                      std::function<void()> done);
    /// Decodes it on a worker thread. `done` runs, also after a failure, as `Loader::run` says.
    void loadAsync(const std::string& file, const Ref* requester, std::function<void()> done);
    /// Living armatures keep their rig, and a background load that is under way still delivers it.
    void remove(const std::string& file);
    void clear() { entries.clear(); }

    /// Null when there is none. Of two files with rigs of one name, the one loaded last wins.
    const Rig* find(const std::string& rigName) const;
    /// The rig of that file while it is loaded, or null.
    RefPtr<const Rig> findByFile(const std::string& file) const;

private:
    struct Batch;
    Batch select(const std::vector<std::string>& files,
                 const std::vector<std::string>& pictures) const;
    void finish(Batch& batch);

    struct Entry {
        std::string file;
        RefPtr<const Rig> rig;
    };

    bool keep(const std::string& file, RefPtr<const Rig> rig);

    std::vector<Entry> entries;
};

RigCache& rigs();

}  // namespace vx
