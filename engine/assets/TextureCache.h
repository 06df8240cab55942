#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Texture.h"

namespace vx {

/// Textures by the path of their picture file, which is a resource or an absolute path.
class TextureCache {
public:
    /// Loads it unless it is there; null when it cannot be loaded.
    Texture* load(const std::string& path);
    /// Decodes it on a worker thread. `done` gets the texture, or null, as `Loader::run` says.
    void loadAsync(const std::string& path, const Ref* requester,
                   std::function<void(Texture*)> done);
    /// Takes a picture that is decoded already, unless the path is there.
    Texture* add(const std::string& path, const Texture::Pixels& pixels);

    /// The texture of that path if it is there, or null.
    Texture* find(const std::string& path) const;

    /// Keeps the texture of that path, once it is there, until `clear`, whatever uses it.
    void pin(const std::string& path) { pinned.insert(path); }
    /// Drops the textures that nothing but the cache holds, unless they are pinned or `spared`.
    void removeUnused(const std::unordered_set<std::string>& spared = {});

    /// For a screen that another hides: sets aside those of the textures of these paths that are
    /// there and not pinned, whether anything uses them or not, so that the screen finds them all
    /// once they are restored.
    void setAside(const std::unordered_set<std::string>& paths);
    /// Decodes again in the background the textures that are set aside, unless they are set aside
    /// again meanwhile. `done` runs once all of them are back, as `Loader::run` says, or at once
    /// when none is set aside. Given `which`, only those of the paths that it accepts.
    void restoreAsync(const Ref* requester = nullptr, std::function<void()> done = {},
                      const std::function<bool(const std::string&)>& which = {});
    void clear() {
        byPath.clear();
        pinned.clear();
    }

private:
    std::unordered_map<std::string, RefPtr<Texture>> byPath;
    std::unordered_set<std::string> pinned;
    /// Counts the calls to `setAside`, so that a restore that comes after the next is left out.
    int setAsides = 0;
};

TextureCache& textures();

}  // namespace vx
