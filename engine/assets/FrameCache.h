#pragma once

#include <string>

#include "engine/assets/SpriteFrame.h"

namespace vx {

/// The frames of the registered sprite sheets, by name.
class FrameCache {
public:
    /// Registers a sheet's frames, loading the picture that it names. Registering it again brings
    /// back frames that were dropped or that another sheet took the names of.
    bool addSheet(const std::string& path);
    /// The same with a texture that is loaded already; false for null.
    bool addSheet(const std::string& path, Texture* texture);

    /// Null, after a `missing asset:` line, when there is none.
    SpriteFrame* get(const std::string& name) const;
    /// Null, silently, when there is none.
    SpriteFrame* find(const std::string& name) const;

    /// Drops the frames that nothing but the cache holds.
    void removeUnused();
    void clear();
};

FrameCache& frames();

}  // namespace vx
