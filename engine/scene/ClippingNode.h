#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace vx {

/// Shows its children only where its stencil draws, or, inverted, only where it does not.
class ClippingNode : public Node {
public:
    /// Without a stencil nothing is clipped.
    static ClippingNode* create(Node* stencil = nullptr);

    /// The stencil is placed in this node's space, and is not one of its children.
    void setStencil(Node* stencil);
    /// Only the stencil's pixels whose alpha, from 0 to 1, is above this count. At 1, which it is
    /// at first, its whole rectangle does.
    void setAlphaThreshold(float threshold) { rule.alphaThreshold = threshold; }
    void setInverted(bool inverted) { rule.inverted = inverted; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentTransform, float parentOpacity) override;

private:
    /// A stencil that has no parent comes and goes with this node, so that its actions run.
    void enterStencil();
    void exitStencil();
    void drawStencil(Renderer& renderer, const Affine& toWorld) const;

    RefPtr<Node> mask;
    StencilRule rule;
};

}  // namespace vx
