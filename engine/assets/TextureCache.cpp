#include "engine/assets/TextureCache.h"

#include <algorithm>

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

namespace {

bool isIn(const std::string& path, std::span<const char* const> folders) {
    return std::ranges::any_of(folders,
                               [&](const char* folder) { return path.starts_with(folder); });
}

}  // namespace

void TextureCache::setAside(std::span<const char* const> folders) {
    ++setAsides;
    std::erase_if(byPath, [&](const auto& entry) {
        if (!isIn(entry.first, folders) || pinned.contains(entry.first)) return false;
        if (entry.second->getReferenceCount() == 1) return true;
        entry.second->setAside();
        return false;
    });
}

void TextureCache::restoreAsync(std::span<const char* const> folders, const Ref* requester,
                                std::function<void()> done) {
    std::vector<RefPtr<Texture>> setAside;
    for (const auto& [path, held] : byPath) {
        if (held->isSetAside() && isIn(path, folders)) setAside.emplace_back(held);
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
