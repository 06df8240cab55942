#pragma once

#include "Classes/libs/runtimetool/tool_effect/OperateLogic.h"

/// Washes away the nodes that it was given: while the tool is down, those in its jet shrink and go.
class Logic_4 : public OperateLogic {
public:
    static vx::Ref* createRuntime() { return vx::create<Logic_4>(); }

    /// Takes the nodes out of the list.
    void addNode(std::vector<vx::RefPtr<vx::Node>>& nodes);

    void touchDown(vx::Vec2 point) override;
    void touchMove(vx::Vec2 previous, vx::Vec2 current) override;
    void touchEnd(vx::Vec2 point) override;
    void abandonUse() override;

private:
    void washAway();
    bool isInJet(const vx::Node& node) const;

    vx::Vec2 lastPoint;
    vx::Timers timers{this};
};
