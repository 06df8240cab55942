#pragma once

#include <optional>

#include "engine/scene/Sprite.h"

namespace vx {

/// A sprite that stretches to its content size while its corners keep theirs.
class NineSliceSprite : public Sprite {
public:
    /// `middle` is the part of the picture that stretches, counted from its top left.
    static NineSliceSprite* create(const std::string& file, const Rect& middle);

    /// Until this is called the whole picture stretches.
    void setMiddle(const Rect& middle) { stretched = middle; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

private:
    std::optional<Rect> stretched;
};

}  // namespace vx
