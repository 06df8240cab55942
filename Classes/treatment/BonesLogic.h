#pragma once

#include "Classes/libs/runtimetool/tool_core/RectTracker.h"
#include "Classes/libs/runtimetool/tool_effect/OperateLogic.h"

class BQTool;
class ToolDelegate;

/// The logic of every treatment tool. It passes the use on to the manager's layer, if that is a
/// `ToolDelegate`, and reports the tool's rectangles after each move.
class BonesLogic : public OperateLogic {
public:
    static vx::Ref* createRuntime() { return vx::create<BonesLogic>(); }

    void touchDown(vx::Vec2 point) override;
    void touchMove(vx::Vec2 previous, vx::Vec2 current) override;
    void touchEnd(vx::Vec2 point) override;
    void abandonUse() override;

protected:
    /// For a subclass. Each runs before the layer hears the same.
    virtual void onToolEnterRect(const std::string& /*name*/, vx::Vec2 /*point*/) {}
    virtual void onToolMoveInRect(const std::string& /*name*/, vx::Vec2 /*point*/) {}
    virtual void onToolLeaveRect(const std::string& /*name*/, vx::Vec2 /*point*/) {}

private:
    BQTool* getTool() const;
    /// Null once the layer is gone.
    ToolDelegate* getDelegate() const;
    void checkRects(BQTool& treatmentTool, vx::Vec2 point);

    RectTracker tracker;  ///< It carries over from one touch to the next.
    bool abandoned = false;
};
