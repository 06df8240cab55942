#pragma once

#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

namespace vx {

class Field;
class Renderer;

/// Where a frame lies in its picture, and the empty margins that were trimmed from it.
struct FrameShape {
    Rect rect;    ///< From the picture's top left.
    Size size;    ///< With the margins.
    Vec2 offset;  ///< The margins on the left and at the top.

    /// These two throw `BadAsset`.
    static FrameShape read(const Field& description);
    void checkInside(const Texture& texture) const;

    bool operator==(const FrameShape&) const = default;
};

/// A part of a texture, with the empty margins that were trimmed from it. Its own space starts at
/// the bottom left of those margins.
class SpriteFrame : public Ref {
public:
    SpriteFrame(Texture& texture, const FrameShape& shape);
    /// The whole texture; null for a null texture.
    static SpriteFrame* create(Texture* texture);
    /// From its description in an asset file. Throws `BadAsset`.
    static RefPtr<SpriteFrame> read(const Field& description, Texture& texture);

    Texture* getTexture() const { return texture; }
    /// With its margins.
    Size getSize() const { return shape.size; }
    const FrameShape& getShape() const { return shape; }

    void draw(Renderer& renderer, const Affine& toWorld, Paint paint) const;
    /// Draws what lies in `part` of its own space, stretched over `place`.
    void drawPart(Renderer& renderer, const Affine& toWorld, const Rect& part, const Rect& place,
                  Paint paint) const;

private:
    RefPtr<Texture> texture;
    Quad quad;
    FrameShape shape;
};

}  // namespace vx
