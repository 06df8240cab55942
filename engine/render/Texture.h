#pragma once

#include <cstddef>

#include "engine/assets/Image.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace vx {

/// A picture that GL can draw. It may safely outlive the GL context, and then draws nothing.
class Texture : public Ref {
public:
    /// An image with premultiplied alpha. Any thread can make one, and so spare the main one.
    struct Pixels {
        Pixels(Image straight);

        Image image;
        bool opaque = true;
    };

    explicit Texture(const Pixels& pixels);
    /// One that no cache knows of.
    static Texture* create(const Pixels& pixels) { return make<Texture>(pixels); }

    Size getSize() const { return size; }
    bool isOpaque() const { return opaque; }
    /// The `Quad::source` of these pixels, which count from the top left.
    Rect toSource(const Rect& pixels) const;
    /// Switches to nearest-neighbour sampling, under which tiles meet without a seam.
    void setAliased();

    /// Makes it GL's current texture; false when its context is gone.
    bool bind() const;
    unsigned getName() const { return name; }

    /// The memory that all textures hold.
    static std::size_t getTotalBytes();

protected:
    ~Texture() override;

private:
    bool hasContext() const;
    std::size_t getBytes() const;

    Size size;
    bool opaque;
    int contextId;
    unsigned name = 0;
};

}  // namespace vx
