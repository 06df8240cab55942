#pragma once

#include "Classes/libs/runtimetool/tool_effect/OperateLogic.h"

/// What the logics' custom events carry, as a `LogicData*`. It lives only during the delivery.
struct LogicData {
    Tool* tool = nullptr;
    std::string boneName;
};

/// A logic that announces its work through `vx::customEvents()`.
class EventLogic : public OperateLogic {
public:
    static constexpr const char* BEGIN = "logic_begin";
    static constexpr const char* MOVE = "logic_move";
    static constexpr const char* DONE = "logic_done";
    static constexpr const char* CLICK = "logic_click";

protected:
    /// Without a name, the event carries the record's bone name.
    void send(const char* event) const;
    void send(const char* event, const std::string& boneName) const;
};

/// Announces every moment of a touch.
class Logic_7 : public EventLogic {
public:
    static vx::Ref* createRuntime() { return vx::create<Logic_7>(); }

    void touchDown(vx::Vec2 point) override;
    void touchMove(vx::Vec2 previous, vx::Vec2 current) override;
    void touchEnd(vx::Vec2 point) override;
    void touchClick(vx::Vec2 point) override;
};
