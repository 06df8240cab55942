/*
 * Ties a tool's named rectangles to armatures and nodes, and turns their removal into progress.
 * Removal through the override counts a step, while `dropBoneRect` goes past it to the base class.
 */
#include "Classes/treatment/BQTool.h"

using namespace vx;

BQTool* BQTool::create(const std::string& defaultName, const std::string& selectName,
                       const std::string& useName) {
    return createWith<BQTool>(
        [&](BQTool& tool) { return tool.initTool(defaultName, selectName, useName); });
}

void BQTool::bindArmature(Armature* armature) {
    const ToolBean* record = getLogicData();
    // Checked before the rectangles are cleared, so a bind that cannot succeed leaves the old ones
    // in place.
    if (!armature || !record || record->boneCount <= 0) return;
    clearRects();
    if (record->boneCount == 1) return addBoneRect(armature, record->boneName);
    addBoneRects(armature, record->boneName, record->boneCount);
}

void BQTool::bindNode(Node* node) {
    if (!node) return;
    clearRects();
    addNodeRect(node, getBoneName());
}

void BQTool::addNodeRect(Node* node, const std::string& rectName) {
    if (node) addRect(rectName, node->getWorldBox());
}

void BQTool::addDisplayRect(Node& display, const std::string& rectName) {
    addNodeRect(&display, rectName);
}

bool BQTool::removeBoneRect(const std::string& rectName) {
    // An unknown name counts nothing, so removing the same rectangle twice is one step.
    if (!NamedRects::removeBoneRect(rectName)) return false;
    ++completedCount;
    return true;
}

void BQTool::dropBoneRect(const std::string& rectName) {
    if (getRects().contains(rectName)) NamedRects::removeBoneRect(rectName);
}

void BQTool::updateBoneRect(const std::string& rectName, Rect rect) {
    // A copy: the name may be the key of the very entry that goes.
    const std::string keptName = rectName;
    // Goes through the counting override. If the name is unknown, no step is counted but the
    // rectangle is still added.
    removeBoneRect(keptName);
    addRect(keptName, rect);
}
