#pragma once

#include <string>

#include "engine/scene/Node.h"

/// What a tool's row in the tools table tells its logic and its effects.
class ToolBean : public vx::Ref {
public:
    static ToolBean* create() { return vx::make<ToolBean>(); }

    /// The armature that the region and bubble logics work on: see `Tool::setLogicTarget`.
    vx::WeakPtr<vx::Node> targetNode;
    std::string boneName;
    int boneCount = 0;  ///< The tool is done when it has finished this many rectangles.
    std::string brushPath;
    std::string targetPath;  ///< The picture file of a bubble.
    std::string particle;
    std::string soundClickEnd;
    std::string soundClick;
    std::string shadowImg;
};
