#include "Classes/levels/TreatmentLevel.h"

#include "Classes/app/NodeHelper.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/levels/Motions.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "engine/core/Log.h"

using namespace vx;

// The model has to come before the tray, because initToolPage may bind the tools to what getModel
// returns. A layout that does not load stops the build before either.
bool TreatmentLevel::build() {
    if (!initWithUI(plan.layout)) return false;
    initModel();
    initToolPage();
    return true;
}

void TreatmentLevel::initToolPage() {
    constexpr int TRAY_Z = 100;
    constexpr float PAN_Y = -90;
    constexpr float TRAY_HEIGHT = 200;
    addStandingPicture("pan.png", PAN_Y, TRAY_Z);
    // The manager is cleared and registered for this level before the tray creates its tools.
    takeToolManager();
    const float middle = VisibleRect::center().x;
    toolPageControl = ToolPageControl::create(plan.toolsFile, TRAY_HEIGHT,
                                              {middle - plan.trayOffset, 0}, plan.traySpacing);
    toolPageControl->setAnchor(anchor::BOTTOM);
    toolPageControl->setPosition({middle, plan.trayY});
    addToContentLayer(toolPageControl, TRAY_Z);
    toolPageControl->setDragEnable(false);

    const auto& tools = toolPageControl->getTools();
    // The shorter of the plan and the tool file sets the limit: with five listed tools and a file
    // of three, three are set up.
    for (int index = 0; index < plan.listedTools && index < std::ssize(tools); ++index) {
        auto* tool = dynamic_cast<BQTool*>(tools[index].get());
        if (!tool) continue;
        if (plan.bindsTools) tool->bindArmature(getModel());
        initToolDelegate(tool, index);
    }
}

void TreatmentLevel::takeToolManager() {
    constexpr int MANAGER_Z = 1;
    ToolManager::getInstance()->clear(true);
    ToolManager::getInstance()->registerManager(this, MANAGER_Z);
}

// The bone is null when the rect belongs to a plain node or there is no model, so the hooks must
// allow for that.
TreatmentLevel::Region TreatmentLevel::getRegion(BQTool* tool, const std::string& rectName) const {
    Bone* bone = getModel() ? getModel()->getBone(rectName) : nullptr;
    return {tool, rectName, tool->getBoneRect(rectName), bone};
}

void TreatmentLevel::onToolEnterRect(BQTool* tool, const std::string& rectName, const Vec2&) {
    enterRegion(getRegion(tool, rectName));
}

void TreatmentLevel::onToolMoveInRect(BQTool* tool, const std::string& rectName, const Vec2&) {
    moveInRegion(getRegion(tool, rectName));
}

void TreatmentLevel::skip() {
    CustomLevelLayer::skip();
    backToMapScene();
}

// An index past the end is logged and gives null, but a negative one is not caught.
BQTool* TreatmentLevel::getTool(int index) const {
    if (index < std::ssize(toolList)) return toolList[index];
    logMissingAsset(plan.toolsFile, "too few tools");
    return nullptr;
}

Bone* TreatmentLevel::getBone(const std::string& boneName) const {
    Bone* bone = getModel() ? getModel()->getBone(boneName) : nullptr;
    if (!bone) logMissingAsset(boneName, "no such bone");
    return bone;
}

void TreatmentLevel::setBoneDisplay(const std::string& boneName, int index) {
    if (Bone* bone = getBone(boneName)) bone->setDisplayIndex(index);
}

Vec2 TreatmentLevel::getDisplayCenter(const Region& region) {
    const Node* display = region.bone ? region.bone->getDisplayNode() : nullptr;
    return display ? NodeHelper::getNodeCenterWorld(display) : region.bounds.center();
}

void TreatmentLevel::withdraw(BQTool* tool) {
    dismissIndicator("");
    tool->setVisible(false);
    ToolManager::getInstance()->toolExitUse();
}

// The rect goes first, so the tool cannot enter the same region a second time.
void TreatmentLevel::beginWork(const Region& region) {
    region.tool->removeBoneRect(region.name);
    withdraw(region.tool);
    hideToolTip();
}

void TreatmentLevel::addWorkingSprite(Sprite* sprite, Vec2 position) {
    constexpr int WORKING_Z = 200;
    sprite->setPosition(position);
    add2ToolsLayer(sprite, WORKING_Z, NO_TAG);
}

Sprite* TreatmentLevel::addWorkingSprite(const std::string& frameName, Vec2 position) {
    Sprite* sprite = Sprite::create();
    sprite->setFrameName(frameName);
    addWorkingSprite(sprite, position);
    return sprite;
}

Sprite* TreatmentLevel::addWorkingCopy(const BQTool* tool, Vec2 position) {
    Sprite* copy = Sprite::create();
    copy->setFrame(tool->getUseSprite()->getFrame());
    addWorkingSprite(copy, position);
    return copy;
}

// For a picture of 100 by 80 with its response point at {0.5, 1}, this gives {25, 40}.
Vec2 TreatmentLevel::getHalfReach(const BQTool* tool) {
    return tool->getUseSprite()->getContentSize().at(tool->getResponsePoint()) / 2;
}

// With nothing to fade, `done` is called at once, so the caller's sprite is still removed and its
// tool shown again.
void TreatmentLevel::wearAway(Bone* bone, float step, const Done& done) {
    if (!bone || !bone->getDisplayNode()) return done();
    fadeBoneAuto(bone, step, done);
}

void TreatmentLevel::endWork(Node* sprite, BQTool* tool) {
    sprite->removeFromParent();
    tool->setVisible(true);
}

// A null piece is skipped. Otherwise nobody has to remove it, as fall ends by taking it away.
void TreatmentLevel::dropPiece(Sprite* piece, Vec2 position) {
    constexpr float FALL_SECONDS = 0.35f;
    if (!piece) return;
    addWorkingSprite(piece, position);
    fall(*piece, FALL_SECONDS);
}
