/*
 * Splits a colour in two: red, green and blue become the fill, and alpha becomes the node's
 * opacity.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace vx {

ColorLayer::ColorLayer(Color color) : color{color.r, color.g, color.b} {
    Node::setOpacity(color.a);
    setChildrenFadeWithIt(false);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    renderer.fill(toWorld, getContentBox(), color, alpha);
}

}  // namespace vx
