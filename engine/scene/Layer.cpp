/*
 * Sizes the node from the view's window size once, at construction.
 */
#include "engine/scene/Layer.h"

#include "engine/render/View.h"

namespace vx {

Layer::Layer() {
    Node::setContentSize(view().getWindowSize());
    Node::setAnchor(anchor::MIDDLE);
    setPlacedByAnchor(false);
}

}  // namespace vx
