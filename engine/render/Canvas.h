#pragma once

#include "engine/assets/Image.h"

namespace vx {

class Node;

/// Draws a node and its children off screen, on a clear canvas of this many pixels whose bottom
/// left is the origin of the node's parent space, and reads the result back. Not during a draw
/// pass.
Image drawOffscreen(Node& node, int width, int height);

}  // namespace vx
