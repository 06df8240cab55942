#pragma once

#include "Classes/treatment/CustomLevelLayer.h"

/// A tray of tools that work on the bones of one armature: what the four treatments and the second
/// stage of the surgery have in common.
class TreatmentLevel : public CustomLevelLayer {
public:
    int getToolsNumber() const override { return plan.countedTools; }
    int getSceneIndex() const override { return plan.sceneIndex; }
    bool isLastScene() const override { return plan.lastScene; }

    void onToolEnterRect(BQTool* tool, const std::string& rectName, const vx::Vec2&) override;
    void onToolMoveInRect(BQTool* tool, const std::string& rectName, const vx::Vec2&) override;
    void skip() override;

protected:
    struct Plan {
        const char* layout;
        const char* toolsFile;
        float trayOffset;  ///< How far left of the middle the first tool lies.
        float traySpacing;
        float trayY = 230;
        int listedTools;  ///< So many of the tray get a type index.
        int countedTools;
        bool bindsTools = true;  ///< Whether the tools file says where they work.
        int sceneIndex = 0;
        bool lastScene = false;
    };

    /// One of a tool's rectangles, as it was when the tool got there.
    struct Region {
        BQTool* tool;
        std::string name;
        vx::Rect bounds;
        vx::Bone* bone;  ///< The one of that name, or null.
    };

    /// Opacity lost every 0.1 s under a tool that works by itself.
    static constexpr float WORK_FADE_STEP = 10;

    explicit TreatmentLevel(const Plan& plan) : plan(plan) {}

    /// The widgets, the model and the tray.
    bool build();
    virtual void initModel() = 0;
    /// The armature that the tools work on. Null when it is missing.
    virtual vx::Armature* getModel() const = 0;
    void initToolPage();
    /// Forgets the tools of whichever level had the manager, and attaches it here.
    void takeToolManager();

    /// The level's rules: a tool has entered one of its regions, or has moved inside it.
    virtual void enterRegion(const Region& region) = 0;
    virtual void moveInRegion(const Region&) {}

    /// These three log what is not there. The first two then give null.
    BQTool* getTool(int index) const;
    vx::Bone* getBone(const std::string& boneName) const;
    void setBoneDisplay(const std::string& boneName, int index);
    /// The world position of what the region's bone shows.
    static vx::Vec2 getDisplayCenter(const Region& region);

    // A tool that works for a while goes back to the tray, hidden, and a sprite takes its place.

    /// Hides the tool, ends its use and removes the arrows.
    void withdraw(BQTool* tool);
    /// Also takes the region from the tool, and hides the tool tip.
    void beginWork(const Region& region);
    /// Both give a sprite in the tools layer, which shows nothing when its picture is missing.
    vx::Sprite* addWorkingSprite(const std::string& frameName, vx::Vec2 position);
    vx::Sprite* addWorkingCopy(const BQTool* tool, vx::Vec2 position);
    void addWorkingSprite(vx::Sprite* sprite, vx::Vec2 position);
    /// Half the way from the corner of the tool's use picture to its response point.
    static vx::Vec2 getHalfReach(const BQTool* tool);
    /// Fades the bone away and calls `done`: at once, when there is nothing to fade.
    void wearAway(vx::Bone* bone, float step, const Done& done);
    /// Removes the sprite and shows the tool again.
    static void endWork(vx::Node* sprite, BQTool* tool);

    /// Drops a piece that has come off, if there is one, from a point of the tools layer.
    void dropPiece(vx::Sprite* piece, vx::Vec2 position);

private:
    Region getRegion(BQTool* tool, const std::string& rectName) const;

    const Plan plan;
};
