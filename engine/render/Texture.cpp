#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

#include "engine/render/View.h"

namespace vx {
namespace {

std::size_t totalBytes = 0;

void setFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

/// The 4 x 4 ordered dither: the rounding errors of neighbouring pixels cancel out to the eye.
constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

/// Rounds a channel to `bits` at one of the sixteen thresholds, which split a step evenly.
constexpr std::uint16_t quantise(int channel, int bits, int threshold) {
    const int most = (1 << bits) - 1;
    const int nudged = channel * most * 32 + (threshold * 2 + 1) * 255;
    return static_cast<std::uint16_t>(std::min(nudged / (255 * 32), most));
}

/// Each channel's bits in place, by threshold and value.
struct Channels {
    using Table = std::array<std::array<std::uint16_t, 256>, 16>;
    Table red{};
    Table green{};
    Table blue{};
};

constexpr Channels makeChannels() {
    Channels channels;
    for (int threshold = 0; threshold < 16; ++threshold) {
        for (int value = 0; value < 256; ++value) {
            channels.red[threshold][value] = quantise(value, 5, threshold) << 11;
            channels.green[threshold][value] = quantise(value, 6, threshold) << 5;
            channels.blue[threshold][value] = quantise(value, 5, threshold);
        }
    }
    return channels;
}

std::vector<std::uint16_t> packAs565(const Image& image) {
    static constexpr Channels CHANNELS = makeChannels();
    std::vector<std::uint16_t> packed(image.pixels.size());
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const std::size_t at = static_cast<std::size_t>(row) * image.width + column;
            const Color& pixel = image.pixels[at];
            const int threshold = BAYER[row % 4][column % 4];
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
    if (!opaque || use == Use::Canvas || std::ssize(image.pixels) < LEAST_PACKED_PIXELS) return;
    packed = packAs565(image);
    image.pixels = {};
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
