#pragma once

#include "engine/scene/Node.h"

class TouchUtils {
public:
    /// Whether the touch lies in the rectangle from the node's origin to its content size.
    static bool checkTouchInNode(const vx::Touch& touch, const vx::Node* node) {
        return vx::Rect{{}, node->getContentSize()}.contains(node->toLocal(touch.getLocation()));
    }
};
