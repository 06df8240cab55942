#pragma once

#include "engine/render/Texture.h"

namespace vx {

class Field;

/// A part of a texture, with the empty margins that were trimmed from it.
class SpriteFrame : public Ref {
public:
    /// The whole texture; null for a null texture.
    static SpriteFrame* create(Texture* texture);
    /// From its description in an asset file. Throws `BadAsset`.
    static RefPtr<SpriteFrame> read(const Field& description, Texture& texture);

    Texture* getTexture() const;
    /// With its margins.
    Size getSize() const;
};

}  // namespace vx
