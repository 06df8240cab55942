/*
 * Draws a dimmed layer and its children through a scissor rectangle on the screen, which is pushed
 * before the ordinary visit.
 */
#include "Classes/libs/ClipLayer.h"

#include "engine/render/Renderer.h"

using namespace vx;

namespace {

constexpr Color DIMMING{0, 0, 0, 160};

}  // namespace

ClipLayer::ClipLayer(Size size, Vec2 origin)
    : ColorLayer(DIMMING), cutSize(size), cutOrigin(origin) {}

void ClipLayer::visit(Renderer& renderer, const Affine& parentTransform, float parentOpacity) {
    if (!clipEnable) return ColorLayer::visit(renderer, parentTransform, parentOpacity);
    const Vec2 extent = cutSize.at(getScale());
    renderer.pushScissor({cutOrigin, {extent.x, extent.y}});
    ColorLayer::visit(renderer, parentTransform, parentOpacity);
    // Without this the window would go on clipping whatever is drawn after the layer.
    renderer.popScissor();
}
