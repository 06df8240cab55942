#pragma once

#include <gmock/gmock.h>

#include <map>

#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/libs/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/treatment/BQTool.h"
#include "Classes/treatment/ToolDelegate.h"
#include "engine/armature/Armature.h"
#include "tests/support/EngineTest.h"

using Texts = std::vector<std::string>;

/// A level that notes what it hears: "down", "move", "up", and "enter", "in" or "leave" with a
/// name.
class TestLevel : public vx::Layer, public ToolDelegate {
public:
    void onToolDown(BQTool*, const vx::Vec2& point) override { hear("down", point); }
    void onToolUp(BQTool*, const vx::Vec2& point) override { hear("up", point); }
    void onToolMove(BQTool*, const vx::Vec2& previous, const vx::Vec2& current) override;
    void onToolEnterRect(BQTool*, const std::string& rect, const vx::Vec2& point) override;
    void onToolMoveInRect(BQTool*, const std::string& rect, const vx::Vec2& point) override;
    void onToolLeaveRect(BQTool*, const std::string& rect, const vx::Vec2& point) override;

    /// What it has heard since the last call.
    Texts take() { return std::exchange(heard, {}); }

    /// Each runs once, when the level hears its key.
    std::map<std::string, std::function<void()>> reactions;
    vx::Vec2 lastPoint;
    vx::Vec2 lastPrevious;

private:
    ~TestLevel() override { ToolManager::getInstance()->letGoOf(this); }
    void hear(const std::string& what, vx::Vec2 point);

    Texts heard;
};

/// A level with the manager attached, and tiny pictures: "rest" is 60 x 80, "select" 40 x 50 and
/// "use" 20 x 100.
class ToolTest : public EngineTest {
protected:
    /// Cells by column name. Those left out make a plain tool with `BonesLogic`.
    using Row = std::map<std::string, std::string>;

    /// The middle of each page's first and second tool, and a place far above the tray.
    static constexpr vx::Vec2 FIRST{100, 100};
    static constexpr vx::Vec2 SECOND{200, 100};
    static constexpr vx::Vec2 MOUTH{300, 600};
    static constexpr const char* SPRAY = "spray.plist";

    ToolTest();

    /// Adds a level to the scene and gives it the manager.
    TestLevel* openLevel();
    void attachManager(vx::Node* layer);
    /// Puts a tray, 200 high, on the newest level.
    ToolPageControl* makeTray(const std::vector<Row>& rows);
    BQTool* makeTool(const Row& row = {}) { return toolOf(makeTray({row}), 0); }
    static BQTool* toolOf(const ToolPageControl* tray, int index);
    /// Its bones, 100 x 100 each: "tooth_1" about `MOUTH`, "tooth_2" 150 to the right, "gum" 200
    /// to the left, and "wide", twice as wide, 200 above. Of "gum" and "wide" only the lower left
    /// quarter is opaque. "bare" shows nothing.
    vx::Armature* addMouth();

    /// Presses on a tool and pulls upwards just far enough to begin its use.
    void pickUp(vx::Vec2 point = FIRST);
    static testing::AssertionResult isAtRest(const Tool* tool);

    template <class T>
    static std::vector<T*> childrenOf(const vx::Node* node) {
        std::vector<T*> found;
        for (vx::Node* child : node->getChildren()) {
            if (auto* wanted = dynamic_cast<T*>(child)) found.push_back(wanted);
        }
        return found;
    }

    ToolManager* const manager = ToolManager::getInstance();
    TestLevel* level = nullptr;
};
