#include "engine/assets/TextureCache.h"

#include "engine/assets/Loader.h"
#include "engine/core/Immortal.h"

namespace vx {
namespace {

/// A loader's work: what it leaves decoded.
std::size_t decodeInto(std::optional<Texture::Pixels>& pixels, const std::string& path) {
    pixels = Image::load(path);
    return pixels ? pixels->getBytes() : 0;
}

}  // namespace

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
    loader().decode(
        requester, [path, pixels] { return decodeInto(*pixels, path); },
        [=, this] {
            Texture* texture = *pixels ? add(path, **pixels) : nullptr;
            // Let go once GL has them, before whatever the requester builds with the texture.
            pixels->reset();
            done(texture);
        });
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

void TextureCache::restoreAsync(const Ref* requester, std::function<void()> done,
                                const std::function<bool(const std::string&)>& which) {
    std::vector<RefPtr<Texture>> setAside;
    for (const auto& entry : byPath) {
        if (entry.second->isSetAside() && (!which || which(entry.first)))
            setAside.emplace_back(entry.second);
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
        // Counted for nothing, so that they never hold decoding back and land together: a screen
        // that comes back shows nothing of them until all are there.
        loader().run(
            nullptr, [path = texture->getSource(), pixels] { decodeInto(*pixels, path); },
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
