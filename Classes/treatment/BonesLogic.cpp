/*
 * Hands a tool's touches to the base logic first and to the layer second, and after a move looks
 * up which rectangle the point is in. The layer may end the use while it handles the move, which
 * `abandonUse` records so that the rectangle check is skipped.
 */
#include "Classes/treatment/BonesLogic.h"

#include "Classes/libs/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/treatment/BQTool.h"
#include "Classes/treatment/ToolDelegate.h"

using namespace vx;

REGISTER_RUNTIME(BonesLogic);

BQTool* BonesLogic::getTool() const {
    return dynamic_cast<BQTool*>(tool);
}

ToolDelegate* BonesLogic::getDelegate() const {
    return dynamic_cast<ToolDelegate*>(targetNode.get());
}

void BonesLogic::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    if (ToolDelegate* delegate = getDelegate()) delegate->onToolDown(getTool(), point);
}

void BonesLogic::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    // Cleared before the layer is told, so that the flag afterwards speaks of this move alone.
    abandoned = false;
    if (ToolDelegate* delegate = getDelegate()) delegate->onToolMove(getTool(), previous, current);
    // A tool that the layer has just sent home does no more work.
    if (getTool() && !abandoned) checkRects(*getTool(), current);
}

void BonesLogic::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    if (ToolDelegate* delegate = getDelegate()) delegate->onToolUp(getTool(), point);
}

void BonesLogic::abandonUse() {
    OperateLogic::abandonUse();
    abandoned = true;
}

void BonesLogic::checkRects(BQTool& treatmentTool, Vec2 point) {
    struct Handlers {
        decltype(&BonesLogic::onToolEnterRect) own;
        decltype(&ToolDelegate::onToolEnterRect) layer;
    };
    // Indexed by the tracker's event, so the rows must keep the order of that enum. The pointers
    // are to virtual members, so an override in a subclass or layer is what runs.
    static constexpr Handlers BY_EVENT[] = {
        {&BonesLogic::onToolEnterRect, &ToolDelegate::onToolEnterRect},
        {&BonesLogic::onToolMoveInRect, &ToolDelegate::onToolMoveInRect},
        {&BonesLogic::onToolLeaveRect, &ToolDelegate::onToolLeaveRect},
    };

    const RectMap& rects = treatmentTool.getRects();
    // The tracker compares this rectangle with what it remembers from earlier moves, and yields at
    // most one event for the move.
    const auto report = tracker.track(rects, findRectAt(rects, point));
    if (!report) return;
    const Handlers& handlers = BY_EVENT[static_cast<std::size_t>(report->event)];
    (this->*handlers.own)(report->name, point);
    // Looked up only after the tool's own handler has run, so a layer that is gone by then is
    // passed over.
    if (ToolDelegate* delegate = getDelegate())
        (delegate->*handlers.layer)(&treatmentTool, report->name, point);
}
