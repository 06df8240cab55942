#include "engine/particles/ParticleEffect.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/assets/Field.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Immortal.h"
#include "engine/storage/Files.h"

namespace vx {
namespace {

using Range = ParticleEffect::Range;

constexpr int MOST_ALIVE = 10000;
/// The area of all living particles together: about 50 screens. More would take seconds to draw.
constexpr float MOST_COVERED = 32e6;

Range readRange(const Field& field, std::optional<Range> fallback = {}) {
    if (!field.exists() && fallback) return *fallback;
    const Vec2 ends = field.vec2();
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

float largestOf(Range range) {
    return std::max(-range.least, range.most);
}

/// A tool starts the same few effects at each touch, so each file is read and parsed once. They
/// are small, and what they name is looked up afresh each time. By the whole path, so that another
/// folder of resources is read anew; rigs read theirs on workers.
struct ParsedFiles {
    std::mutex mutex;
    std::unordered_map<std::string, Field> files;
};

ParsedFiles& parsedFiles() {
    static Immortal<ParsedFiles> instance;
    return *instance;
}

Field readParsed(const std::string& path) {
    ParsedFiles& parsed = parsedFiles();
    const std::string key = files().getFullPath(path);
    {
        const std::scoped_lock lock(parsed.mutex);
        if (const auto found = parsed.files.find(key); found != parsed.files.end())
            return found->second;
    }
    Field file = Field::load(path);
    const std::scoped_lock lock(parsed.mutex);
    parsed.files.insert_or_assign(key, file);
    return file;
}

}  // namespace

void ParticleEffect::forgetFiles() {
    ParsedFiles& parsed = parsedFiles();
    const std::scoped_lock lock(parsed.mutex);
    parsed.files.clear();
}

ParticleEffect::ParticleEffect(const std::string& path) {
    const Field file = readParsed(path);
    burst = file["burst"].integerIn(0, MOST_ALIVE, 0);
    rate = file["rate"].numberIn(0, MOST_ALIVE, 0);
    duration = file["duration"].number(-1);
    life = readRange(file["life"]);
    if (life.least < 0 || life.most <= 0) file["life"].fail("is not positive");
    const float longestGrowth = duration < 0 ? life.most : std::min(life.most, duration);
    const float mostAlive = burst + rate * longestGrowth;
    if (mostAlive > MOST_ALIVE) throw BadAsset("has too many particles");

    area = file["area"].size(Size{});
    direction = readRange(file["direction"], Range{0, 360});
    speed = readRange(file["speed"], Range{});
    gravity = file["gravity"].vec2(Vec2{});
    rotation = readRange(file["rotation"], Range{});
    spin = readRange(file["spin"], Range{});
    for (const Field& color : file["colors"].items()) colors.push_back(color.color());
    if (colors.empty()) colors = {WHITE};
    fade = file["fade"].numberIn(0, 1, 0.5f);
    additive = file["additive"].boolean(false);
    trail = file["trail"].boolean(true);

    texture = textures().load(file["texture"].text());
    if (!texture) throw BadDependency();
    const float width = texture->getSize().width;
    startSize = readRange(file["startSize"], Range{width, width});
    if (file["endSize"].exists()) endSize = readRange(file["endSize"]);
    const float scale =
        std::max(largestOf(startSize), largestOf(endSize.value_or(Range{}))) / width;
    if (mostAlive * (texture->getSize() * scale).area() > MOST_COVERED)
        throw BadAsset("covers too much");
}

}  // namespace vx
