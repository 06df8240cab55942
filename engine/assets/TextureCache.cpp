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
    if (!texture) {
        texture = new Texture(pixels);
        texture->setSource(path);
    }
    return texture;
}

void TextureCache::removeUnused(const std::unordered_set<std::string>& spared) {
    std::erase_if(byPath, [&](const auto& entry) {
        return entry.second->getReferenceCount() == 1 && !pinned.contains(entry.first) &&
               !spared.contains(entry.first);
    });
}

void TextureCache::setAside(const std::unordered_set<std::string>& paths) {
    ++setAsides;
    for (const std::string& path : paths) {
        const auto found = byPath.find(path);
        if (found != byPath.end() && !pinned.contains(path)) found->second->setAside();
    }
}

void TextureCache::restoreAsync(const Ref* requester, std::function<void()> done) {
    std::vector<RefPtr<Texture>> setAside;
    for (const auto& entry : byPath) {
        if (entry.second->isSetAside()) setAside.emplace_back(entry.second);
    }
    if (setAside.empty()) {
        if (done) done();
        return;
    }
    // The last restore to land lets the requester know.
    const auto left = std::make_shared<std::size_t>(setAside.size());
    const WeakPtr<const Ref> waiting = requester;
    const bool hasRequester = requester != nullptr;
    for (const RefPtr<Texture>& texture : setAside) {
        const auto pixels = std::make_shared<std::optional<Texture::Pixels>>();
        loader().run(
            nullptr, [path = texture->getSource(), pixels] { *pixels = Image::load(path); },
            [=, this, sinceSetAside = setAsides] {
                if (*pixels && sinceSetAside == setAsides) texture->restore(**pixels);
                pixels->reset();
                if (--*left == 0 && done && (!hasRequester || waiting)) done();
            });
    }
}

TextureCache& textures() {
    static Immortal<TextureCache> instance;
    return *instance;
}

}  // namespace vx
