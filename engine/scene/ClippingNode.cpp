/*
 * Draws children through a mask node that is held beside them, not among them. Entering and
 * leaving the stage is passed on to the mask only if it has no parent, since a parent does that
 * itself. `visit` hands the renderer one callback for the mask and one for the content.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/scene/Sprite.h"

namespace vx {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    // The old mask must leave before it is replaced, or it would stay on stage with nothing here
    // to take it off.
    exitStencil();
    mask = stencil;
    if (isOnStage()) enterStencil();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    enterStencil();
}

void ClippingNode::enterStencil() {
    if (mask && !mask->getParent() && !mask->isOnStage()) mask->onEnter();
}

void ClippingNode::onExit() {
    exitStencil();
    Node::onExit();
}

void ClippingNode::exitStencil() {
    if (mask && !mask->getParent() && mask->isOnStage()) mask->onExit();
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentTransform, float parentOpacity) {
    const auto drawContent = [&] { Node::visit(renderer, parentTransform, parentOpacity); };
    if (!mask || !renderer.isRasterising()) return drawContent();
    const Affine toWorld = parentTransform * getLocalTransform();
    renderer.drawClipped(
        rule, [&] { drawStencil(renderer, toWorld); }, drawContent);
}

void ClippingNode::drawStencil(Renderer& renderer, const Affine& toWorld) const {
    if (!mask->isVisible()) return;
    // A sprite's rectangle includes the margins that were trimmed from its frame.
    if (rule.alphaThreshold >= 1 && dynamic_cast<Sprite*>(mask.get()))
        renderer.fill(toWorld * mask->getLocalTransform(), mask->getContentBox(), WHITE, 1);
    mask->visit(renderer, toWorld, 1);
}

}  // namespace vx
