/*
 * Visits the node inside `drawToImage`, starting from its parent's space at full opacity.
 */
#include "engine/render/Canvas.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace vx {

Image drawOffscreen(Node& node, int width, int height) {
    return renderer().drawToImage(width, height, [&] { node.visit(renderer(), {}, 1); });
}

}  // namespace vx
