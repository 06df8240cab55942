#pragma once

#include "engine/scene/Node.h"

namespace vx {

/// A window-sized node, placed by its corner, that turns and scales about its middle.
class Layer : public Node {
public:
    Layer();
    static Layer* create() { return make<Layer>(); }
};

}  // namespace vx
