#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "engine/render/View.h"

namespace vx {
namespace {

std::size_t totalBytes = 0;

void setFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace

Texture::Pixels::Pixels(Image straight) : image(std::move(straight)) {
    for (Color& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        opaque = false;
        pixel = pixel.premultiplied();
    }
}

Texture::Texture(const Pixels& pixels)
    : size{static_cast<float>(pixels.image.width), static_cast<float>(pixels.image.height)},
      opaque(pixels.opaque),
      contextId(view().getContextId()) {
    totalBytes += getBytes();
    if (!hasContext()) return;
    glGenTextures(1, &name);
    bind();
    setFilter(GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.image.width, pixels.image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.image.pixels.data());
}

Texture::~Texture() {
    totalBytes -= getBytes();
    if (hasContext()) glDeleteTextures(1, &name);
}

Rect Texture::toSource(const Rect& pixels) const {
    return {{pixels.minX() / size.width, pixels.maxY() / size.height},
            {pixels.size.width / size.width, -pixels.size.height / size.height}};
}

void Texture::setAliased() {
    if (bind()) setFilter(GL_NEAREST);
}

bool Texture::bind() const {
    if (!hasContext()) return false;
    glBindTexture(GL_TEXTURE_2D, name);
    return true;
}

bool Texture::hasContext() const {
    return view().isOpen() && contextId == view().getContextId();
}

std::size_t Texture::getBytes() const {
    return static_cast<std::size_t>(size.area()) * sizeof(Color);
}

std::size_t Texture::getTotalBytes() {
    return totalBytes;
}

}  // namespace vx
