#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace vx {

/// Shows one frame. It is anchored in its middle and has the frame's size.
class Sprite : public Node {
public:
    Sprite();
    /// One that shows nothing yet.
    static Sprite* create() { return make<Sprite>(); }
    /// These three give null when the picture is missing.
    static Sprite* create(const std::string& file);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithFrameName(const std::string& frameName);

    /// These three return false, and change nothing, when the picture is missing.
    bool setFile(const std::string& file);
    bool setFrame(SpriteFrame* frame);
    bool setFrameName(const std::string& frameName);
    /// Null while it shows nothing.
    SpriteFrame* getFrame() const { return frame; }
    Texture* getTexture() const { return frame ? frame->getTexture() : nullptr; }

    /// Mirrors the picture in place, and not the children.
    void setFlippedX(bool flipped) { flippedX = flipped; }
    bool isFlippedX() const { return flippedX; }
    /// Tints the picture, and not the children.
    void setColor(Color color) { tint = color; }
    Color getColor() const { return tint; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;
    /// From the picture's space into the world: the node's own transform, mirrored if it is
    /// flipped.
    Affine withFlip(const Affine& toWorld) const;

private:
    RefPtr<SpriteFrame> frame;
    Color tint = WHITE;
    bool flippedX = false;
};

}  // namespace vx
