/*
 * Follows one touch from picking a tool to the effect that ends it. A touch down makes a tool
 * current, runs its Before effect and starts a hold timer. The timer, or a path longer than the
 * threshold, begins the use; lifting the finger then runs the After effect, or the Click effect if
 * no use began. Logic, effects and observers may end the touch from inside a call, so handlers
 * hold their own reference to the tool and compare it with `currentTool` where that matters.
 * Effects and logics are made by name, from indexes into lists that only grow.
 */
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"

#include <algorithm>

#include "Classes/libs/Assertion.h"
#include "Classes/libs/CallIfSet.h"
#include "Classes/libs/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/libs/runtimetool/tool_effect/Effect.h"
#include "engine/core/Immortal.h"
#include "engine/render/View.h"

using namespace vx;

namespace {

constexpr float HOLD_SECONDS = 0.3f;
constexpr const char* HOLD_KEY = "ToolManager::executeMoveEffect";

RefPtr<ToolManager>& instance() {
    static Immortal<RefPtr<ToolManager>> manager;
    return *manager;
}

// Looks the name up again after a possible append, so old and new names share one way out: adding
// a, b, a gives 0, 1, 0.
int addName(ToolManager::Names& list, const std::string& name) {
    if (ToolManager::isContain(list, name) < 0) list.push_back(name);
    return ToolManager::isContain(list, name);
}

bool hasIndex(const ToolManager::Names& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// Null both when the factory has nothing for the name and when its object is not a `T`.
template <class T>
T* createByName(const std::string& name) {
    return dynamic_cast<T*>(RuntimeFactory::getInstance()->getRuntimeByName(name));
}

}  // namespace

ToolManager* ToolManager::getInstance() {
    if (!instance()) {
        instance() = new ToolManager;
        instance()->setContentSize(view().getWindowSize());
    }
    return instance();
}

void ToolManager::releaseManager() {
    if (instance() && instance()->getParent()) instance()->clear(true);
    instance() = nullptr;
}

void ToolManager::registerManager(Node* layer, int z) {
    if (getParent()) logAssertion("ToolManager 已注册,要重新注册请先调用clear()");
    owner = layer;
    layer->addChild(this, z);
    // `unregisterManager` does not remove the listeners itself, so a layer change without `clear`
    // could otherwise leave two sets answering each touch.
    removeAllListeners();
    TouchListener* listener = listenToTouch(TouchListener::Swallow::Yes,
                                            [this](Touch& touch) { return toolTouchBegin(touch); });
    listener->onMoved = [this](Touch& touch) { toolTouchMove(touch); };
    listener->onEnded = [this](Touch& touch) { toolTouchEnd(touch); };
    listener->onCancelled = [this](Touch& touch) { toolTouchCancel(touch); };
}

void ToolManager::unregisterManager() {
    removeFromParent();
}

void ToolManager::clear(bool withTools) {
    // Forgotten before its effects run, so a callback cannot end it a second time. If it is also
    // the current tool, `toolExitUse` alone sends it home and the After effect is run once.
    const RefPtr<Tool> wasActive = std::exchange(activeTool, nullptr);
    if (wasActive && wasActive != currentTool) abandonUse(wasActive);
    if (currentTool) toolExitUse();
    removeAllListeners();
    unregisterManager();
    if (!withTools) return;
    tools.clear();
    owner = nullptr;
}

// Once another layer has registered, the owner differs and a late destructor leaves the new
// layer's tools alone.
void ToolManager::letGoOf(const Node* layer) {
    if (owner != layer) return;
    // They go with the layer, so there is no need to send them home.
    activeTool = currentTool = nullptr;
    clear(true);
}

bool ToolManager::checkAttached() const {
    if (!getParent()) log("ToolManager 未注册...");
    return getParent() != nullptr;
}

void ToolManager::registerTool(Tool* tool) {
    if (!checkAttached() || !tool || std::ranges::count(tools, tool, &RefPtr<Tool>::get)) return;
    tools.emplace_back(tool);
    tool->refreshLogic(tool->getLogicIndex());
    // A tool that is handed back may be on its way home, and must not take that place for home.
    tool->returnToRest();
    executeEffect(tool, tool->getEffectIndex(EffectKind::Default), effectNames[EffectKind::Default],
                  false);
    // Only ever rises, and the tool in hand is drawn at one more: with tools at z 0, 3 and 1 it
    // goes to 4.
    highestZ = std::max(highestZ, tool->getZOrder());
}

int ToolManager::addEffect(EffectKind kind, const std::string& effectName) {
    return addName(effectNames[kind], effectName);
}

int ToolManager::addLogic(const std::string& logicName) {
    return addName(logicNames, logicName);
}

int ToolManager::isContain(const Names& list, const std::string& wanted) {
    const auto found = std::ranges::find(list, wanted);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

OperateLogic* ToolManager::getLogic(int index) const {
    if (hasIndex(logicNames, index)) return createByName<OperateLogic>(logicNames[index]);
    log("无效的逻辑处理下标:%d", index);
    return nullptr;
}

// "none" holds an index like other names but runs nothing. The lock is checked before the effect
// is created, so a locked tool costs no object.
void ToolManager::executeEffect(Tool* tool, int index, const Names& list, bool continuing) {
    if (!hasIndex(list, index)) return log("无效的效果下标:%d", index);
    const std::string& effectName = list[index];
    if (effectName == "none") return log("无效果");
    if (tool->isActionLock()) return;
    Effect* effect = createByName<Effect>(effectName);
    if (!effect) return log("没有找到名为%s的效果", effectName.c_str());
    effect->execute(tool, continuing);
}

void ToolManager::runEffect(Tool* tool, EffectKind kind) const {
    executeEffect(tool, tool->getEffectIndex(kind), effectNames[kind], continuing);
}

void ToolManager::exitActive() {
    // Taken out before the callbacks run, so a nested call finds no active tool and returns.
    const RefPtr<Tool> tool = std::exchange(activeTool, nullptr);
    if (!tool) return;
    if (tool == currentTool) putDownCurrent();
    tool->executeLogicUp();
    runEffect(tool, EffectKind::After);
}

void ToolManager::toolExitUse() {
    accepting = false;
    const RefPtr<Tool> tool = currentTool;
    if (!tool) return;
    putDownCurrent();
    abandonUse(tool);
}

void ToolManager::abandonUse(Tool* tool) {
    if (OperateLogic* logic = tool->getLogic()) logic->abandonUse();
    runEffect(tool, EffectKind::After);
    tool->setActionLock(false);
}

void ToolManager::makeCurrent(Tool* tool) {
    currentTool = tool;
    savedZ = tool->getZOrder();
    // Must be read before the Before effect runs, which may replace the actions. `toolTouchEnd`
    // uses it to settle the picture on a tap.
    caughtOnItsWay = !isActive(tool) && tool->getUseSprite()->hasActions();
}

// Needs a current tool; callers check. Forgetting it before the closing effect lets callbacks see
// that the touch is over, and the cancelled timer cannot begin a use for a later tool.
void ToolManager::putDownCurrent() {
    getTimers().cancel(HOLD_KEY);
    std::exchange(currentTool, nullptr)->setZOrder(savedZ);
}

void ToolManager::delayToExecuteMoveEffect() {
    useBegun = false;
    getTimers().once(HOLD_KEY, HOLD_SECONDS, [this] { executeMoveEffect(); });
}

// Sets `useBegun` without running the use itself, so a caller that needs the earlier value must
// read it first, as `crossThreshold` does.
void ToolManager::stopExecuteMoveEffect() {
    getTimers().cancel(HOLD_KEY);
    useBegun = true;
}

void ToolManager::executeMoveEffect() {
    const RefPtr<Tool> tool = currentTool;
    if (!tool) return;
    useBegun = true;
    if (!beginLogic(tool)) return;
    runEffect(tool, EffectKind::Using);
    callIfSet(onUseBegin, tool);
}

bool ToolManager::beginLogic(Tool* tool) {
    // A tool with `clickLogicDown` had its touch down in `toolTouchBegin`; skipping it here keeps
    // it to one per touch.
    if (!tool->getClickLogicDown()) tool->executeLogicDown();
    return currentTool == tool;
}

bool ToolManager::toolTouchBegin(Touch& touch) {
    if (!checkAttached() || tools.empty()) return false;
    // The last touch never ended, if whoever forwarded it was removed or paused meanwhile.
    if (currentTool) toolExitUse();
    pickTool(touch);
    const RefPtr<Tool> tool = currentTool;
    if (tool && tool->getClickLogicDown()) tool->executeLogicDown();
    // Covers both a touch that picked nothing and a logic that ended the use in its touch down.
    if (!currentTool) return false;

    movedDistance = 0;
    accepting = true;
    // `makeCurrent` has already saved the old z, which this would otherwise overwrite.
    tool->setZOrder(highestZ + 1);
    tool->setTouch(touch);
    runEffect(tool, EffectKind::Before);
    delayToExecuteMoveEffect();
    return true;
}

// Asks the tools in the order they were registered and stops at the first that accepts. If none
// does, the active tool continues; if another one is picked, the active tool is ended first, with
// its logic up and After effect.
void ToolManager::pickTool(Touch& touch) {
    const auto picked =
        std::ranges::find_if(tools, [&](Tool* tool) { return tool->toolTouchBegin(touch); });
    useBegun = false;
    continuing = picked == tools.end() && activeTool;
    if (continuing) makeCurrent(activeTool);
    if (picked == tools.end()) return;

    makeCurrent(*picked);
    if (!activeTool || activeTool == currentTool) return;
    activeTool->setTouch(touch);
    exitActive();
}

void ToolManager::toolTouchMove(Touch& touch) {
    const RefPtr<Tool> tool = currentTool;
    if (!tool || !accepting) return;
    // Adds up the path, not the distance from the start, so a finger going back and forth gets
    // there too. With moves of 4, 4 and 4 the sum is 12 at the third, which begins the use; the
    // tool itself moves from the fourth on.
    if (movedDistance <= DRAG_THRESHOLD) {
        movedDistance += touch.getDelta().length();
        if (movedDistance > DRAG_THRESHOLD) crossThreshold(tool);
        return;
    }
    tool->toolTouchMove(touch);
    tool->executeLogicMove(touch);
    callIfSet(onToolMove, tool);
}

void ToolManager::crossThreshold(Tool* tool) {
    const bool wasHeld = useBegun;
    stopExecuteMoveEffect();
    // After a hold the logic down and the Using effect have already run, so crossing the threshold
    // must not repeat them.
    if (wasHeld || !beginLogic(tool)) return;
    callIfSet(onUseBegin, tool);
    if (currentTool == tool) runEffect(tool, EffectKind::Using);
}

void ToolManager::toolTouchEnd(Touch& touch) {
    movedDistance = 0;
    const RefPtr<Tool> tool = currentTool;
    if (!tool || !accepting) return;
    tool->setZOrder(savedZ);
    tool->toolTouchEnd(touch);
    if (useBegun) {
        tool->executeLogicUp();
        finishWith(tool, EffectKind::After);
        return callIfSet(onUseEnd, tool);
    }
    stopExecuteMoveEffect();
    // The click effect stops the way home, which would leave the use picture in mid-air.
    if (caughtOnItsWay) tool->returnToRest();
    tool->executeLogicClick();
    // Comes before `finishWith`, so an observer still finds the tool current and can call
    // `toolExitUse` to prevent the Click effect.
    callIfSet(onTap, tool);
    finishWith(tool, EffectKind::Click);
}

// Never counts as a tap: the After effect is chosen whether or not the use had begun.
void ToolManager::toolTouchCancel(Touch& touch) {
    movedDistance = 0;
    const RefPtr<Tool> tool = currentTool;
    if (!tool || !accepting) return;
    tool->executeLogicUp();
    tool->toolTouchEnd(touch);
    finishWith(tool, EffectKind::After);
    callIfSet(onUseEnd, tool);
}

void ToolManager::finishWith(Tool* tool, EffectKind kind) {
    // A callback may have put the tool down already, or made another one current, whose z and
    // timer must stay untouched.
    if (currentTool != tool) return;
    putDownCurrent();
    runEffect(tool, kind);
}
