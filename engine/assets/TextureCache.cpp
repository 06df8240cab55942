#include "engine/assets/TextureCache.h"

#include "engine/assets/Loader.h"
#include "engine/core/Immortal.h"

namespace vx {

Texture* TextureCache::find(const std::string& path) const {
    const auto found = byPath.find(path);
    return found == byPath.end() ? nullptr : found->second.get();
}

Texture* TextureCache::load(const std::string& path) {
    if (Texture* texture = find(path)) return texture;
    const std::optional<Texture::Pixels> pixels = Image::load(path);
    return pixels ? add(path, *pixels) : nullptr;
}

void TextureCache::loadAsync(const std::string& path, const Ref* requester,
                             std::function<void(Texture*)> done) {
    // Held, so that it is not dropped as unused before it is delivered.
    if (const RefPtr<Texture> texture = find(path))
        return loader().run(
            requester, [] {}, [texture, done] { done(texture); });

    const auto pixels = std::make_shared<std::optional<Texture::Pixels>>();
    const auto decode = [path, pixels] { *pixels = Image::load(path); };
    loader().run(requester, decode, [=, this] { done(*pixels ? add(path, **pixels) : nullptr); });
}

Texture* TextureCache::add(const std::string& path, const Texture::Pixels& pixels) {
    RefPtr<Texture>& texture = byPath[path];
    if (!texture) texture = new Texture(pixels);
    return texture;
}

void TextureCache::removeUnused() {
    std::erase_if(byPath, [this](const auto& entry) {
        return entry.second->getReferenceCount() == 1 && !pinned.contains(entry.first);
    });
}

TextureCache& textures() {
    static Immortal<TextureCache> instance;
    return *instance;
}

}  // namespace vx
