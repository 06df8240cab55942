#pragma once

#include "Classes/libs/runtimetool/tool_core/NamedRects.h"
#include "Classes/libs/runtimetool/tool_core/Tool.h"

/// The tool of every treatment: it has named rectangles to work on, and counts those it has
/// finished.
class BQTool : public Tool, public NamedRects {
public:
    static BQTool* create(const std::string& defaultName, const std::string& selectName,
                          const std::string& useName);

    /// Starts the rectangles afresh from the bones that the record names: the bare name for a count
    /// of 1, numbered names for more. Nothing happens for a count below 1.
    void bindArmature(vx::Armature* armature);
    /// Starts them afresh from one node, under the record's bone name.
    void bindNode(vx::Node* node);
    /// The upright box around the node as it stands in the world now.
    void addNodeRect(vx::Node* node, const std::string& rectName);
    /// Counts one completed step.
    bool removeBoneRect(const std::string& rectName) override;
    /// Takes the rectangle away, if it has it, without counting a step.
    void dropBoneRect(const std::string& rectName);
    /// Removes and adds, so it counts a step too.
    void updateBoneRect(const std::string& rectName, vx::Rect rect);

    /// Its number among the level's counted tools, or -1.
    virtual int getToolTypeIdx() const { return toolTypeIdx; }
    virtual void setToolTypeIdx(int index) { toolTypeIdx = index; }
    virtual int getCompletedCount() const { return completedCount; }
    virtual void setCompletedCount(int count) { completedCount = count; }

private:
    void addDisplayRect(vx::Node& display, const std::string& rectName) override;

    int toolTypeIdx = 0;
    int completedCount = 0;
};
