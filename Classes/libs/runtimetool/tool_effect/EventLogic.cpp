/*
 * Posts custom events that carry the tool and a bone name. The logic here lets the base class
 * handle each moment of a touch before it posts, so listeners see the particle already updated.
 */
#include "Classes/libs/runtimetool/tool_effect/EventLogic.h"

#include "Classes/libs/runtimetool/tool_core/RuntimeFactory.h"
#include "engine/core/NotificationCenter.h"

using namespace vx;

REGISTER_RUNTIME(Logic_7);

void EventLogic::send(const char* event) const {
    // Before a record is set, the name is empty.
    send(event, bean ? bean->boneName : "");
}

void EventLogic::send(const char* event, const std::string& boneName) const {
    LogicData data{tool, boneName};
    customEvents().post(event, &data);
}

void Logic_7::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    send(BEGIN);
}

void Logic_7::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    send(MOVE);
}

void Logic_7::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    send(DONE);
}

void Logic_7::touchClick(Vec2 point) {
    OperateLogic::touchClick(point);
    send(CLICK);
}
