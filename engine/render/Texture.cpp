#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "engine/render/View.h"

namespace vx {
namespace {

std::size_t totalBytes = 0;
std::atomic<std::size_t> liveBytes = 0;

void setFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

/// The sixteen thresholds spread over a tile of 16 x 16 pixels as blue noise: each threshold's
/// pixels lie as far from each other as they can, so that the rounding errors of neighbouring
/// pixels cancel out to the eye without the cross-hatching of a regular pattern, which scaling
/// the picture would also beat into streaks.
constexpr int TILE = 16;
constexpr int THRESHOLDS = 16;
using Thresholds = std::array<std::array<std::uint8_t, TILE>, TILE>;

/// Ranks the tile's pixels by void and cluster: a few seed pixels are settled until none is
/// tighter than the emptiest gap; then seeds are taken away tightest first and gaps filled
/// emptiest first, so that the first n pixels of the ranking are spread evenly for every n.
Thresholds makeThresholds() {
    constexpr int CELLS = TILE * TILE;
    constexpr int SEEDS = CELLS / 10;
    constexpr double SPREAD = 1.5;
    std::array<double, CELLS> kernel{};
    for (int y = 0; y < TILE; ++y) {
        for (int x = 0; x < TILE; ++x) {
            const int dy = std::min(y, TILE - y);
            const int dx = std::min(x, TILE - x);
            kernel[y * TILE + x] = std::exp(-(dx * dx + dy * dy) / (2 * SPREAD * SPREAD));
        }
    }
    std::array<bool, CELLS> set{};
    std::array<double, CELLS> crowding{};
    const auto toggle = [&](int cell, bool on) {
        set[cell] = on;
        const double sign = on ? 1 : -1;
        for (int other = 0; other < CELLS; ++other) {
            const int dy = (other / TILE - cell / TILE + TILE) % TILE;
            const int dx = (other % TILE - cell % TILE + TILE) % TILE;
            crowding[other] += sign * kernel[dy * TILE + dx];
        }
    };
    const auto extreme = [&](bool among, bool most) {
        int best = -1;
        for (int cell = 0; cell < CELLS; ++cell) {
            if (set[cell] != among) continue;
            if (best < 0 ||
                (most ? crowding[cell] > crowding[best] : crowding[cell] < crowding[best]))
                best = cell;
        }
        return best;
    };
    // A fixed scatter of seeds, so that every run packs alike.
    for (int seed = 0; seed < SEEDS; ++seed) toggle(seed * 97 % CELLS, true);
    for (;;) {
        const int tightest = extreme(true, true);
        toggle(tightest, false);
        const int emptiest = extreme(false, false);
        toggle(emptiest, true);
        if (emptiest == tightest) break;
    }
    const std::array<bool, CELLS> seeds = set;
    const std::array<double, CELLS> seedCrowding = crowding;
    std::array<int, CELLS> rank{};
    for (int next = SEEDS - 1; next >= 0; --next) {
        const int tightest = extreme(true, true);
        rank[tightest] = next;
        toggle(tightest, false);
    }
    set = seeds;
    crowding = seedCrowding;
    for (int next = SEEDS; next < CELLS; ++next) {
        const int emptiest = extreme(false, false);
        rank[emptiest] = next;
        toggle(emptiest, true);
    }
    Thresholds thresholds{};
    for (int cell = 0; cell < CELLS; ++cell)
        thresholds[cell / TILE][cell % TILE] =
            static_cast<std::uint8_t>(rank[cell] * THRESHOLDS / CELLS);
    return thresholds;
}

/// Rounds a channel to `bits` at one of the sixteen thresholds, which split a step evenly.
constexpr std::uint16_t quantise(int channel, int bits, int threshold) {
    const int most = (1 << bits) - 1;
    const int nudged = channel * most * 32 + (threshold * 2 + 1) * 255;
    return static_cast<std::uint16_t>(std::min(nudged / (255 * 32), most));
}

/// Each channel's bits in place, by threshold and value.
struct Channels {
    using Table = std::array<std::array<std::uint16_t, 256>, THRESHOLDS>;
    Table red{};
    Table green{};
    Table blue{};
};

/// Red rounds up where green rounds down, and blue half a turn from both: the three steps, of
/// about the same lightness in red and green, then mostly cancel in what the eye sees as grain,
/// and what is left is a faint change of hue.
constexpr Channels makeChannels() {
    constexpr int HALF_TURN = THRESHOLDS / 2;
    Channels channels;
    for (int threshold = 0; threshold < THRESHOLDS; ++threshold) {
        const int againstGreen = THRESHOLDS - 1 - threshold;
        const int halfTurned = (threshold + HALF_TURN) % THRESHOLDS;
        for (int value = 0; value < 256; ++value) {
            channels.red[threshold][value] = quantise(value, 5, againstGreen) << 11;
            channels.green[threshold][value] = quantise(value, 6, threshold) << 5;
            channels.blue[threshold][value] = quantise(value, 5, halfTurned);
        }
    }
    return channels;
}

std::vector<std::uint16_t> packAs565(const Image& image) {
    static constexpr Channels CHANNELS = makeChannels();
    static const Thresholds NOISE = makeThresholds();
    std::vector<std::uint16_t> packed(image.pixels.size());
    for (int row = 0; row < image.height; ++row) {
        const auto& thresholds = NOISE[row % TILE];
        for (int column = 0; column < image.width; ++column) {
            const std::size_t at = static_cast<std::size_t>(row) * image.width + column;
            const Color& pixel = image.pixels[at];
            const int threshold = thresholds[column % TILE];
            packed[at] = CHANNELS.red[threshold][pixel.r] | CHANNELS.green[threshold][pixel.g] |
                         CHANNELS.blue[threshold][pixel.b];
        }
    }
    return packed;
}

}  // namespace

Texture::Pixels::Pixels(Image straight, Use use) : image(std::move(straight)) {
    for (Color& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        opaque = false;
        pixel = pixel.premultiplied();
    }
    if (opaque && use == Use::Picture && std::ssize(image.pixels) >= LEAST_PACKED_PIXELS) {
        packed = packAs565(image);
        image.pixels = {};
    }
    tally.set(getBytes());
}

void Texture::Pixels::Tally::set(std::size_t value) {
    liveBytes += value;
    liveBytes -= std::exchange(bytes, value);
}

std::size_t Texture::Pixels::getLiveBytes() {
    return liveBytes;
}

std::size_t Texture::Pixels::getBytes() const {
    return image.pixels.size() * sizeof(Color) + packed.size() * sizeof(std::uint16_t);
}

Texture::Texture(const Pixels& pixels)
    : size{static_cast<float>(pixels.image.width), static_cast<float>(pixels.image.height)},
      opaque(pixels.opaque),
      packed(!pixels.packed.empty()),
      contextId(view().getContextId()) {
    upload(pixels);
}

Texture::~Texture() {
    if (!setAsideNow) totalBytes -= getBytes();
    if (hasContext() && name != 0) glDeleteTextures(1, &name);
}

void Texture::upload(const Pixels& pixels) {
    totalBytes += getBytes();
    setAsideNow = false;
    if (!hasContext()) return;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    setFilter(aliased ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!pixels.packed.empty()) {
        // Rows of an odd width end on a two-byte boundary.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, pixels.image.width, pixels.image.height, 0, GL_RGB,
                     GL_UNSIGNED_SHORT_5_6_5, pixels.packed.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.image.width, pixels.image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.image.pixels.data());
}

void Texture::setAside() {
    if (setAsideNow || source.empty()) return;
    totalBytes -= getBytes();
    if (hasContext() && name != 0) glDeleteTextures(1, &name);
    name = 0;
    setAsideNow = true;
}

void Texture::restore(const Pixels& pixels) {
    const bool fits = pixels.image.width == static_cast<int>(size.width) &&
                      pixels.image.height == static_cast<int>(size.height) &&
                      packed == !pixels.packed.empty();
    if (setAsideNow && fits) upload(pixels);
}

Rect Texture::toSource(const Rect& pixels) const {
    return {{pixels.minX() / size.width, pixels.maxY() / size.height},
            {pixels.size.width / size.width, -pixels.size.height / size.height}};
}

void Texture::setAliased() {
    aliased = true;
    if (bind()) setFilter(GL_NEAREST);
}

bool Texture::bind() const {
    if (!hasContext() || setAsideNow) return false;
    glBindTexture(GL_TEXTURE_2D, name);
    return true;
}

bool Texture::hasContext() const {
    return view().isOpen() && contextId == view().getContextId();
}

std::size_t Texture::getBytes() const {
    return static_cast<std::size_t>(size.area()) * (packed ? sizeof(std::uint16_t) : sizeof(Color));
}

std::size_t Texture::getTotalBytes() {
    return totalBytes;
}

}  // namespace vx
