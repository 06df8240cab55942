#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

    /// Drops the frames that nothing but the cache holds, but for those of the `spared` sheets.
    void removeUnused(const std::unordered_set<std::string>& spared = {});
    /// Drops the frames that the sheet registered, but for those whose names another sheet has
    /// taken since; they stay with what uses them. Registering it again brings them back.
    void removeSheet(const std::string& path);
    void clear();

private:
    /// What a sheet's file says. It is kept, so that no file is parsed twice, and holds no texture.
    struct Sheet {
        std::string picture;
        std::vector<std::pair<std::string, FrameShape>> shapes;
    };

    const Sheet& readSheet(const std::string& path);
    bool addFrames(const Sheet& sheet, Texture* texture);

    std::unordered_map<std::string, Sheet> sheets;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> byName;
};

FrameCache& frames();

}  // namespace vx
