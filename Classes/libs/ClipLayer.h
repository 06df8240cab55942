#pragma once

#include "engine/scene/ColorLayer.h"

/// A dimming layer that draws itself and its children only inside a window on the screen.
class ClipLayer : public vx::ColorLayer {
public:
    /// The window's size grows with the layer's scale. Its origin is in screen points.
    ClipLayer(vx::Size size, vx::Vec2 origin);

    static ClipLayer* create(vx::Size size, vx::Vec2 origin) {
        return vx::make<ClipLayer>(size, origin);
    }

    void setCutOrigin(vx::Vec2 origin) { cutOrigin = origin; }
    void setCutMove(vx::Vec2 delta) { cutOrigin += delta; }
    /// Places the window so that this anchor point of it lies on `point`.
    void setCutOriginByAnchor(vx::Vec2 point, vx::Vec2 anchor) {
        cutOrigin = point - cutSize.at(anchor);
    }
    void setClipEnable(bool enable) { clipEnable = enable; }

    void visit(vx::Renderer& renderer, const vx::Affine& parentTransform,
               float parentOpacity) override;

private:
    vx::Size cutSize;
    vx::Vec2 cutOrigin;
    bool clipEnable = true;
};
