#include "Classes/libs/runtimetool/tool_core/Tool.h"

#include <algorithm>

#include "Classes/app/NodeHelper.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "engine/actions/Actions.h"

using namespace vx;

namespace {

constexpr float FOLLOW_SECONDS = 0.3f;
constexpr int FOLLOW_TAG = 1;

}  // namespace

Tool* Tool::create(const std::string& defaultName, const std::string& selectName,
                   const std::string& useName) {
    return createWith<Tool>(
        [&](Tool& tool) { return tool.initTool(defaultName, selectName, useName); });
}

bool Tool::initTool(const std::string& defaultName, const std::string& selectName,
                    const std::string& useName) {
    return initPictures(&Sprite::setFrameName, defaultName, selectName, useName);
}

Vec2 Tool::getResponsePos() const {
    return NodeHelper::getNodePercentWorld(usingSprite, responsePoint);
}

Vec2 Tool::getActionPos() const {
    return NodeHelper::getNodePercentWorld(usingSprite, actionPoint);
}

void Tool::refreshLogic(int index) {
    const ToolManager* manager = ToolManager::getInstance();
    OperateLogic* fresh = manager->getLogic(index);
    if (!fresh) return;
    logic = fresh;
    logic->setToolAndNode(this, manager->getParent());
    if (bean) logic->setData(bean);
}

void Tool::setLogicData(ToolBean* record) {
    bean = record;
    if (logic) logic->setData(bean);
}

void Tool::setLogicTarget(Node* target) {
    if (!bean) return;
    bean->targetNode = target;
    setLogicData(bean);
}

void Tool::saveOriginPos() {
    restingLooks.clear();
    for (Sprite* picture : {normalSprite, selectedSprite, usingSprite}) {
        restingLooks.push_back({picture, picture->getPosition(), picture->getRotation(),
                                picture->getOpacity(), picture->isVisible()});
    }
}

Vec2 Tool::getOriginPos(const Sprite* picture) const {
    const auto look = std::ranges::find(restingLooks, picture, &Look::picture);
    return look == restingLooks.end() ? Vec2{} : look->position;
}

void Tool::returnToRest() {
    if (restingLooks.empty()) return;
    stopToolAction();
    actionLock = false;
    for (const Look& look : restingLooks) {
        look.picture->setPosition(look.position);
        look.picture->setRotation(look.rotation);
        look.picture->setOpacity(look.opacity);
        look.picture->setVisible(look.visible);
    }
}

void Tool::stopToolAction() {
    stopAllActions();
    for (Sprite* picture : {normalSprite, selectedSprite, usingSprite}) picture->stopAllActions();
}

void Tool::moveUseToTouchPos(bool animated) {
    if (animated) return moveUseToTouchPosIn(FOLLOW_SECONDS);
    if (touch) placeUseAt(touch->getLocation());
}

void Tool::moveUseToTouchPosIn(float seconds) {
    if (!touch) return;
    usingSprite->stopAction(FOLLOW_TAG);
    usingSprite->runAction(act::moveTo(seconds, toLocal(touch->getLocation())), FOLLOW_TAG);
}

void Tool::placeUseAt(Vec2 worldPoint) {
    // The rest of a glide towards the finger would carry the picture past it.
    usingSprite->stopAction(FOLLOW_TAG);
    usingSprite->setPosition(toLocal(worldPoint));
}

void Tool::addSlefChild(Node* child, bool countsForHitTest) {
    if (!child) return;
    addChild(child);
    const bool listed = std::ranges::count(hitTestExtras, child, &WeakPtr<Node>::get) > 0;
    if (countsForHitTest && !listed) hitTestExtras.emplace_back(child);
}

std::vector<Node*> Tool::getHitCandidates() const {
    std::vector<Node*> candidates;
    const auto addExtras = [&](int lowestZ, int highestZ) {
        for (Node* extra : hitTestExtras) {
            if (extra && extra->getZOrder() >= lowestZ && extra->getZOrder() <= highestZ)
                candidates.push_back(extra);
        }
    };
    addExtras(0, 9);
    candidates.push_back(normalSprite);
    addExtras(11, 19);
    candidates.push_back(selectedSprite);
    addExtras(21, 29);
    if (!ToolManager::getInstance()->isActive(this)) candidates.push_back(usingSprite);
    addExtras(31, 999);
    return candidates;
}

bool Tool::isTouchTool(Touch& newTouch) {
    for (Node* part : getHitCandidates()) {
        if (part->isVisible() &&
            NodeHelper::getNodeRectInWorld(part).contains(newTouch.getLocation())) {
            touchedPart = part;
            return true;
        }
    }
    return false;
}

bool Tool::toolTouchBegin(Touch& newTouch) {
    if (actionLock || !enabled || !isVisibleInTree()) return false;
    touch = isTouchTool(newTouch) ? &newTouch : nullptr;
    return touch != nullptr;
}

void Tool::toolTouchMove(Touch& newTouch) {
    setTouch(newTouch);
    moveUseToTouchPos(false);
}

void Tool::toolTouchEnd(Touch& newTouch) {
    setTouch(newTouch);
    touchedPart = nullptr;
}

// Both calls into the logic hold on to it: registering the tool from a callback replaces it.

void Tool::executeLogicMove(Touch& newTouch) {
    placeUseAt(newTouch.getPreviousLocation());
    const Vec2 previous = getResponsePos();
    placeUseAt(newTouch.getLocation());
    if (const RefPtr<OperateLogic> held = logic) held->touchMove(previous, getResponsePos());
}

void Tool::tellLogic(void (OperateLogic::*handler)(Vec2)) {
    if (const RefPtr<OperateLogic> held = logic) (held.get()->*handler)(getResponsePos());
}
