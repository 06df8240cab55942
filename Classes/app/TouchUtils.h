#pragma once

#include "Classes/app/NodeHelper.h"

class TouchUtils {
public:
    /// Whether the touch lies in the rectangle from the node's origin to its content size.
    static bool checkTouchInNode(const vx::Touch& touch, const vx::Node* node) {
        return NodeHelper::isPointInNode(node, touch.getLocation());
    }
};
