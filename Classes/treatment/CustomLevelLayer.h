#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/app/HeldFiles.h"
#include "Classes/app/ScreenFiles.h"
#include "Classes/libs/kfr_extends/BaseGameLayer.h"
#include "Classes/libs/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/treatment/BQTool.h"
#include "Classes/treatment/ToolDelegate.h"
#include "engine/armature/Armature.h"
#include "engine/core/Signal.h"
#include "engine/ui/TextWidget.h"

/// The base of every treatment. It loads the level's files and then calls `init`, hears the tools,
/// counts those that are done, and owns the buttons and the way back to the waiting room.
///
/// Its code is split by concern: CustomLevelLayer.cpp (loading and life),
/// CustomLevelLayerTools.cpp, CustomLevelLayerEffects.cpp (arrows and fades) and
/// CustomLevelLayerButtons.cpp (and the end).
class CustomLevelLayer : public namespaceBQ::BaseGameLayer, public ToolDelegate {
public:
    /// Which way an arrow is turned.
    enum class Direction { Up = 1, Down, Left, Right, UpRight, DownRight, DownLeft, UpLeft };
    using Done = std::function<void()>;

    static constexpr const char* TOOL_TIP_FILE = "Levels/tool_tip/tool_tip.ExportJson";
    /// Of the popup that is open over the level.
    static constexpr int POPUP_TAG = 1000;
    static constexpr int PULSE_TAG = 1952;

    /// What the tools of each scene are worth, by `getSceneKey`. The first level fills it.
    static std::unordered_map<std::string, std::vector<std::string>> LEVEL_INFO;

    /// A treatment that has begun to load, or null. `level` is kept within 0 to 3.
    static CustomLevelLayer* getLevelLayer(int level, int model);
    /// What `getLevelLayer` was asked for last.
    static int getCurrentLevelIndex();
    static int getCurrentModelIndex();
    /// "level3_2" for scene 1 while the current level index is 2.
    static std::string getSceneKey(int scene);
    /// "0" for a value that the table lacks.
    static std::string getCoinOfToolNum(int scene, int column);

    // Loading and life

    /// Starts the loads. `init` runs in the first frame after the last of them has completed.
    virtual bool initAsync(int model);
    using BaseGameLayer::initAsync;
    /// What a level's `init` calls first.
    virtual bool initWithUI(const std::string& file);
    using BaseGameLayer::initWithUI;
    virtual bool isLoadEnd() const { return pendingLoadCount < 1; }
    void refreshUI();

    virtual int getSceneIndex() const = 0;
    virtual bool isLastScene() const = 0;
    virtual bool isAllSceneFinish() const { return false; }

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

    // The tools

    void onToolDown(BQTool* tool, const vx::Vec2& point) override;
    void onToolUp(BQTool* tool, const vx::Vec2& point) override;
    void onToolMove(BQTool*, const vx::Vec2&, const vx::Vec2&) override {}
    void onToolEnterRect(BQTool*, const std::string&, const vx::Vec2&) override {}
    void onToolMoveInRect(BQTool*, const std::string&, const vx::Vec2&) override {}
    void onToolLeaveRect(BQTool*, const std::string&, const vx::Vec2&) override {}

    /// Lists the tool, with `index` as its type index.
    void initToolDelegate(BQTool* tool, int index);
    /// Lists every tool of the tray, and hides every page but the first.
    void initPageTools();
    /// What every treatment plays and shows: the sounds of the tools and of their praise, and the
    /// pictures of the tools' particles.
    static const ScreenFiles& getToolFiles();
    /// What only this treatment plays, beside that.
    virtual const ScreenFiles& getOwnFiles() const;
    /// The texts of the popups that open in the middle of a treatment.
    static const ScreenFiles& getPopupFiles();
    /// The sounds of both tables, the pictures of the tools' particles and the popups' texts,
    /// decoded and painted before they are needed.
    void prepareAhead();
    BQTool* getToolByName(const std::string& toolName) const;
    void clearTool();
    void setAllToolsEnable(bool enable);
    /// Enables the next tool of the list and draws the eye to it.
    void switchTool(bool showSelected);
    void showToolAction(BQTool* tool);

    /// How many tools have to be done for the done button.
    virtual int getToolsNumber() const { return static_cast<int>(toolList.size()); }
    int getDoneToolCount() const { return doneToolCount; }
    bool isToolDone(int typeIndex) const;
    /// Counts the tool, and ends the use in progress, if it has just finished its last step.
    virtual bool setToolDone(BQTool* tool);
    /// `setToolDone` with its sounds and marks. The last tool turns the skip button into "done".
    virtual bool setToolDoneWithoutImage(BQTool* tool, bool next, bool praise);
    void playToolDoneEffectAtBoneName(vx::Armature* armature, const std::string& boneName);

    void add2ToolsLayer(vx::Node* node, int z, int nodeTag) {
        toolsLayer->addChild(node, z, nodeTag);
    }
    /// An empty name removes every child.
    void resetToolsLayer(const std::string& childName);
    void addNewScene(vx::Node* node);
    void createTable();
    void createTableAndPlate();

    // Arrows

    /// Null when the arrow's picture is missing.
    vx::Sprite* showIndicator(const vx::Vec2& point, Direction direction,
                              const std::string& arrowName);
    /// Beside the rectangle, on the side of the nearer screen edge.
    void showIndicator(vx::Rect rect, const std::string& arrowName);
    /// An empty name removes every arrow.
    void dismissIndicator(const std::string& arrowName);

    // Opacity. A bone stands for the display that it shows.

    /// These four take one step at once, and return the new opacity: -1 without a node.
    static int fadeNode(vx::Node* node, float step);
    static int fadeBone(vx::Bone* bone, float step);
    static int showNode(vx::Node* node, float step);
    static int showBone(vx::Bone* bone, float step);
    /// These four take a step every 0.1 s and then call `done`. Nothing happens without a node.
    void fadeNodeTo(vx::Node* node, std::uint8_t target, float step, Done done);
    void fadeBoneTo(vx::Bone* bone, std::uint8_t target, float step, Done done);
    void fadeBoneAuto(vx::Bone* bone, float step, Done done);
    void showBoneTo(vx::Bone* bone, std::uint8_t target, float step, Done done);

    /// Both start a pulse.
    static void setNodeScale(vx::Node* node);
    static void setBoneScale(vx::Bone* bone);
    /// The bone of that name or, with a `count` above 0, the numbered bones.
    static void setBoneVisible(vx::Armature* armature, const std::string& boneName, int count,
                               bool show);

    // The buttons and the end

    void uiButtonCallback(vx::Widget* sender, vx::TouchEvent event) override;
    void uiCheckboxCallback(vx::Widget*, vx::CheckEvent) override {}
    /// Opens the mini-games over the level.
    void addShopLayer(BQTool*, int);
    /// Flies coins to the top of the screen, and then has every coin label redrawn.
    static void playGotCoinsAniamtion();

    /// Has `skip` called after the delay. Only the first call counts.
    virtual void setGameFinish(bool skipped, float delay);
    bool isGameFinish() const { return finished; }
    /// Stops all play.
    virtual void skip();
    /// Fades to the waiting room.
    virtual void backToMapScene();
    virtual void gameOver() {}
    virtual void sendExitEvent();
    virtual void sendFinishEvent();

    int getLevelScore() override { return 0; }
    int getLevelEvaluation() override { return 0; }
    bool isGameSuccess() override { return true; }
    bool pauseGame() override { return true; }
    bool resumeGame() override { return true; }
    void finishGame() override;

protected:
    CustomLevelLayer();
    ~CustomLevelLayer() override;

    /// An override calls this one, and then starts the level's own counted loads.
    virtual void loadResourcesAsync();
    /// `done`, which may be empty, gets null for a picture that is missing.
    virtual void addImageAsync(const std::string& file, std::function<void(vx::Texture*)> done);
    virtual void addArmatureFileInfoAsync(const std::string& file, CustomLevelLayer* target,
                                          void (CustomLevelLayer::*selector)(float));
    /// A counted load of `path`.png, which then registers the frames of `path`.plist.
    void addSheetAsync(const std::string& path);
    virtual void loadImageEnd() { --pendingLoadCount; }
    virtual void loadAmartureFileEnd(float /*progress*/) { --pendingLoadCount; }

    virtual void onEnterBackground();
    virtual void onEnterForeground();

    /// Replaces the card that shows which tool is held.
    void initToolTip(const std::string& rigName);
    void hideToolTip();
    /// A picture that stands at the bottom middle of the content layer.
    void addStandingPicture(const std::string& frameName, float y, int z);
    /// A burst in the UI layer.
    void playParticlesAt(const std::string& file, vx::Vec2 worldPoint);
    /// Whether the player has asked for the end, in whichever way.
    bool isEnding() const { return finishRequested || leaving; }

    vx::RefPtr<ToolPageControl> toolPageControl;
    std::vector<vx::RefPtr<BQTool>> toolList;
    vx::RefPtr<vx::Layer> toolsLayer;  ///< Holds the sprites that stand in for tools at work.
    int modelIndex = 0;

private:
    void markToolListButton();
    void showDoneButton();
    /// Ends the use of one of this level's tools, together with its card and its sound.
    void interruptUse();
    /// `step` is negative for a fade.
    void stepOpacity(vx::Node* node, std::uint8_t target, float step, int actionTag, Done done);
    /// Nothing that a tool has begun goes on or calls back after this.
    void stopWork();
    void openPopup(vx::Node* popup);
    void confirm(const std::string& message, Done onYes);

    vx::RefPtr<vx::Sprite> loadingSprite;  ///< Null once the loads have completed.
    int pendingLoadCount = 0;
    vx::RefPtr<vx::Layer> indicatorLayer;
    vx::RefPtr<vx::Armature> toolTip;
    vx::RefPtr<vx::TextWidget> coinText;
    std::vector<vx::WeakPtr<vx::Node>> steppers;
    std::vector<vx::Subscription> observers;
    /// Its sheets and the tables above.
    HeldFiles heldFiles;
    int currentToolIndex = 0;
    int doneToolCount = 0;
    std::uint32_t doneMask = 0;  ///< By type index.
    bool finishRequested = false;
    bool leaving = false;  ///< The fade to the waiting room has been asked for.
};
