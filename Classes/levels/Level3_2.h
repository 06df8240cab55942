#pragma once

#include "Classes/levels/TreatmentLevel.h"
#include "Classes/libs/kfr_extends/BQTouchableSprite.h"

/// The molar under the magnifier: seven tools, one to a page of the tray, used one after the other.
/// It lies over `Level3`, which has loaded its files.
class Level3_2 : public TreatmentLevel {
public:
    /// The name of the knife while it waits to be drawn through the gum.
    static constexpr const char* CUTTING_KNIFE = "cutting_knife";

    static Level3_2* create() { return vx::create<Level3_2>(); }
    Level3_2();
    bool init() override { return build(); }

    void onTransitionEnd() override;

    /// Called once the last stitch has faded. It may remove the stage.
    std::function<void(Level3_2*)> finishCallback;

private:
    struct Sweep;

    const ScreenFiles& getOwnFiles() const override;
    void initModel() override;
    vx::Armature* getModel() const override { return magnifierArmature; }
    void enterRegion(const Region& region) override;

    void placeKnife(const Region& region);
    void setKnifeEvent(namespaceBQ::BQTouchableSprite* knife);
    void finishCut(namespaceBQ::BQTouchableSprite* knife);
    void sweep(const Region& region, const Sweep& how);
    /// Rocks the jaws until a piece comes out, and calls `then`.
    void pull(const Region& region, const char* pieceFrame, const Done& then);
    void pullCrown(const Region& region);
    void pullRoot(const Region& region);
    void stitch(const Region& region);
    void finishStitch(BQTool* needle);

    /// A copy of the tool at `offset` from where it would reach the top of the region.
    vx::Sprite* addCopyOver(const Region& region, vx::Vec2 offset);
    void advanceView();
    /// Moves on to the next tool, if this one is done.
    bool markStepDone(BQTool* tool);
    void turnPage();

    vx::RefPtr<vx::Armature> magnifierArmature;
    float knifeDistance = 0;
    vx::Bone* magnifierView = nullptr;  ///< Its display index counts the finished steps.
    int jawPulls = 0;
    int stitchCount = 0;
};
