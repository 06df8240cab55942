#pragma once

#include <functional>

#include "Classes/libs/runtimetool/tool_core/Tool.h"

/// Turns touches into tool uses: picks the tool, tells a tap from a use, and runs the tool's
/// effects and logic at each step. There is one for the process, and it serves one layer at a time.
/// Every operation may be called from inside a tool's callback.
class ToolManager : public vx::Node {
public:
    using Names = std::vector<std::string>;
    using Observer = std::function<void(Tool*)>;

    /// A use begins once the finger's path is longer than this, or after a hold.
    static constexpr float DRAG_THRESHOLD = 10;

    static ToolManager* getInstance();
    static void releaseManager();

    /// Attaches it to the layer and starts listening. Call `clear` first.
    void registerManager(vx::Node* layer, int z);
    void unregisterManager();
    /// Stops listening and detaches. A tool that is out goes home without a logic up.
    void clear(bool withTools);
    /// For a layer's destructor: forgets the layer and its tools, unless it has moved on to
    /// another.
    void letGoOf(const vx::Node* layer);
    /// Gives the tool a new logic and runs its default effect.
    void registerTool(Tool* tool);
    const std::vector<vx::RefPtr<Tool>>& getTools() const { return tools; }

    // Names. Each keeps the index that it first got, from level to level.

    int addEffect(EffectKind kind, const std::string& effectName);
    int addDefaultEffect(const std::string& effect) {
        return addEffect(EffectKind::Default, effect);
    }
    int addBeforeEffect(const std::string& effect) { return addEffect(EffectKind::Before, effect); }
    int addUsingEffect(const std::string& effect) { return addEffect(EffectKind::Using, effect); }
    int addAfterEffect(const std::string& effect) { return addEffect(EffectKind::After, effect); }
    int addClickEffect(const std::string& effect) { return addEffect(EffectKind::Click, effect); }
    int addLogic(const std::string& logicName);
    /// The name's position, or -1.
    static int isContain(const Names& list, const std::string& wanted);
    /// A new logic; null when the index or its name stands for none.
    OperateLogic* getLogic(int index) const;
    static void executeEffect(Tool* tool, int index, const Names& list, bool continuing);

    // The active tool stays in use between touches: a touch that picks no tool continues it.

    void enterActive(Tool* tool) { activeTool = tool; }
    bool isActive(const Tool* tool) const { return tool && activeTool == tool; }
    void exitActive();

    // The touch in progress

    Tool* getCurrentTool() const { return currentTool; }
    bool hasUseBegun() const { return useBegun; }
    void toolEnterUse() { accepting = true; }
    /// Sends the current tool home, unlocked and without a logic up, and ignores the rest of the
    /// touch.
    void toolExitUse();

    /// The hold that begins a use: scheduling it, calling it off, and the step itself.
    void delayToExecuteMoveEffect();
    void stopExecuteMoveEffect();
    void executeMoveEffect();

    bool toolTouchBegin(vx::Touch& touch);
    void toolTouchMove(vx::Touch& touch);
    void toolTouchEnd(vx::Touch& touch);
    void toolTouchCancel(vx::Touch& touch);

    Observer onUseBegin;
    Observer onToolMove;
    Observer onUseEnd;
    Observer onTap;

private:
    bool checkAttached() const;
    void runEffect(Tool* tool, EffectKind kind) const;
    void pickTool(vx::Touch& touch);
    void makeCurrent(Tool* tool);
    /// Lowers the current tool and forgets it.
    void putDownCurrent();
    /// Whether the tool is still the current one afterwards.
    bool beginLogic(Tool* tool);
    void crossThreshold(Tool* tool);
    /// Ends the touch with an effect, unless a callback has ended it already.
    void finishWith(Tool* tool, EffectKind kind);
    void abandonUse(Tool* tool);

    float movedDistance = 0;
    bool continuing = false;  ///< The touch continues the active tool.
    bool useBegun = false;
    bool accepting = true;
    bool caughtOnItsWay = false;  ///< The touch picked a tool whose use picture was still moving.
    const vx::Node* owner = nullptr;  ///< The layer that its tools belong to. Only ever compared.
    std::vector<vx::RefPtr<Tool>> tools;
    vx::RefPtr<Tool> activeTool;
    vx::RefPtr<Tool> currentTool;
    PerEffectKind<Names> effectNames;
    Names logicNames;
    int highestZ = 0;
    int savedZ = 0;
};
