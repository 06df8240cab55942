#pragma once

#include <optional>
#include <span>

#include "engine/render/Texture.h"

namespace vx {

/// The shaders and buffers that draw textured quads. They belong to the GL context that was current
/// when this was made, and go with it.
class Pipeline {
public:
    /// Few enough for 16-bit indices.
    static constexpr std::size_t MOST_QUADS = 8192;

    struct Vertex {
        Vec2 position;
        Vec2 source;
        Color tint;  ///< Premultiplied.
    };

    /// Each can draw whatever those before it can, and is slower.
    enum class Mode { Opaque, Blended, Tinted };

    Pipeline();

    /// Fits so many points into the viewport. With a threshold, pixels whose alpha is not above it
    /// are left out.
    void use(Size points, std::optional<float> alphaThreshold = {});
    /// Four corners to a quad: bottom left, bottom right, top left, top right. A null texture is
    /// white.
    void draw(std::span<const Vertex> corners, const Texture* texture, Mode mode) const;

private:
    unsigned plainProgram;
    unsigned tintProgram;
    unsigned thresholdProgram;  ///< Apart, because a shader that can discard is slower.
    unsigned whiteTexture = 0;
    bool hasThreshold = false;
};

}  // namespace vx
