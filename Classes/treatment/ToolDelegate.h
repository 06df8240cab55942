#pragma once

#include <string>

#include "engine/core/Geometry.h"

class BQTool;

/// What a layer hears from the tools whose logic is `BonesLogic`, while `ToolManager` is attached
/// to it. Points are the world position of the tool's response point. A callback may remove the
/// rectangle it is told of, end the use, hide the tool, or clear the manager and attach it
/// elsewhere.
class ToolDelegate {
public:
    /// A use begins.
    virtual void onToolDown(BQTool* tool, const vx::Vec2& point) = 0;
    /// The use ends, unless `ToolManager::toolExitUse` or `ToolManager::clear` has ended it.
    virtual void onToolUp(BQTool* tool, const vx::Vec2& point) = 0;
    /// Each move is followed by at most one of the three reports below.
    virtual void onToolMove(BQTool* tool, const vx::Vec2& previous, const vx::Vec2& current) = 0;
    virtual void onToolEnterRect(BQTool* tool, const std::string& name, const vx::Vec2& point) = 0;
    virtual void onToolMoveInRect(BQTool* tool, const std::string& name, const vx::Vec2& point) = 0;
    virtual void onToolLeaveRect(BQTool* tool, const std::string& name, const vx::Vec2& point) = 0;

protected:
    ~ToolDelegate() = default;
};
