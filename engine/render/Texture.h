#pragma once

#include <cstddef>

#include "engine/assets/Image.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace vx {

/// A picture that GL can draw. It may safely outlive the GL context.
class Texture : public Ref {
public:
    /// One that no cache knows of.
    static Texture* create(const Image& image);

    Size getSize() const;
    /// Switches to nearest-neighbour sampling, under which tiles meet without a seam.
    void setAliased();

    /// The memory that all textures hold.
    static std::size_t getTotalBytes();
};

}  // namespace vx
