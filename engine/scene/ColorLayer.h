#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Layer.h"

namespace vx {

/// A layer filled with one colour. Its opacity is the colour's alpha, and leaves its children
/// alone.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    static ColorLayer* create(Color color) { return make<ColorLayer>(color); }

protected:
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

private:
    Color color;
};

}  // namespace vx
