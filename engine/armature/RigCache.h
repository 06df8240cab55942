#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace vx {

/// The rigs that armatures can be made from, loaded by file and found by the name inside.
class RigCache {
public:
    /// Loads the file unless it is there; false when it is missing.
    bool load(const std::string& file);
    /// Decodes it on a worker thread. `done` runs, also after a failure, as `Loader::run` says.
    void loadAsync(const std::string& file, const Ref* requester, std::function<void()> done);
    /// Living armatures keep their rig.
    void remove(const std::string& file);
    void clear();
};

RigCache& rigs();

}  // namespace vx
