#pragma once

#include "Classes/libs/runtimetool/tool_effect/EventLogic.h"
#include "engine/assets/Image.h"

namespace vx {
class Bone;
}

/// Leaves bubbles, one in 0.02 s at most, where the tool passes over the opaque pixels of the
/// record's bone.
class Logic_3 : public EventLogic {
public:
    static vx::Ref* createRuntime() { return vx::create<Logic_3>(); }

    void dataRefresh() override;
    void touchMove(vx::Vec2 previous, vx::Vec2 current) override;
    void touchEnd(vx::Vec2 point) override;
    /// Fades the bubbles away.
    void clearResults() override;

protected:
    virtual void createBubbles(vx::Vec2 point);
    /// The scale at which the bone's picture is measured.
    virtual vx::Vec2 getPictureScale(const vx::Bone&) const { return {1, 1}; }
    /// False when the picture cannot be loaded.
    bool addBubble(vx::Vec2 point, int z, float scale, float growSeconds);
    /// One of a random size, behind the layer's other children.
    void addFoam(vx::Vec2 point);

private:
    void takePicture(const vx::Bone& bone);
    bool isOnOpaquePixel(vx::Vec2 point) const;

    bool bubblesAllowed = true;
    vx::Rect region;
    vx::Image pixels;
    vx::Timers timers{this};
};

/// Foams on every move, up to a limit, over the bone's picture at the bone's scale.
class Logic_1_ext : public Logic_3 {
public:
    static vx::Ref* createRuntime() { return vx::create<Logic_1_ext>(); }

protected:
    void createBubbles(vx::Vec2 point) override;
    vx::Vec2 getPictureScale(const vx::Bone& bone) const override;
};

/// Foams on every move, without a limit.
class Logic_5_ext : public Logic_3 {
public:
    static vx::Ref* createRuntime() { return vx::create<Logic_5_ext>(); }

protected:
    void createBubbles(vx::Vec2 point) override { addFoam(point); }
};
