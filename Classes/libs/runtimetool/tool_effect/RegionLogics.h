#pragma once

#include "Classes/libs/runtimetool/tool_core/NamedRects.h"
#include "Classes/libs/runtimetool/tool_effect/EventLogic.h"

/// Has a region for each bone of the target armature whose name contains the record's bone name.
class OperateLogic_rect : public EventLogic {
public:
    static constexpr const char* NO_RECT = "no_rect";

    static vx::Ref* createRuntime() { return vx::create<OperateLogic_rect>(); }

    void dataRefresh() override;
    /// The first region, in name order, that holds the point; `NO_RECT` when none does.
    std::string getRegionAt(vx::Vec2 point) const;

protected:
    /// What the region's bone shows, or null.
    vx::Node* getDisplay(const std::string& region) const;
    /// Gives the region's display the opacity and announces it. False when there is none.
    bool paint(const std::string& region, std::uint8_t opacity);

    RectMap regions;
};

/// Makes each region that it passes opaque, and reports it once.
class Logic_5 : public OperateLogic_rect {
public:
    static vx::Ref* createRuntime() { return vx::create<Logic_5>(); }

    void touchMove(vx::Vec2 previous, vx::Vec2 current) override;
};

/// Makes each region that it passes transparent, and reports every move inside.
class Logic_6 : public OperateLogic_rect {
public:
    static vx::Ref* createRuntime() { return vx::create<Logic_6>(); }

    void touchMove(vx::Vec2 previous, vx::Vec2 current) override;
};

/// Rubs regions away, a fifth for every 42 moves inside any of them.
class Logic_8 : public OperateLogic_rect {
public:
    static vx::Ref* createRuntime() { return vx::create<Logic_8>(); }

    void touchMove(vx::Vec2 previous, vx::Vec2 current) override;

private:
    void addBurst(vx::Vec2 point);

    int moveCount = 0;
};
