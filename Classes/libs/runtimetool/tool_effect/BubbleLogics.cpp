/*
 * Leaves bubbles where a tool passes over the picture of an armature's bone. A data refresh draws
 * that picture once into an image and notes its rectangle in the world. Each move then looks up
 * the pixel under the previous point and makes a bubble only if it is not fully transparent. The
 * rectangle does not follow the bone, so a changed pose needs another refresh. Bubbles are
 * children of the target node and are also listed in `results`, which clearing empties.
 */
#include "Classes/libs/runtimetool/tool_effect/BubbleLogics.h"

#include "Classes/libs/Assertion.h"
#include "Classes/libs/kfr_extends/BQUtility.h"
#include "Classes/libs/runtimetool/tool_core/RuntimeFactory.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Sprite.h"

using namespace vx;

namespace {

constexpr float BUBBLE_PAUSE = 0.02f;
constexpr float START_SCALE = 0.1f;
constexpr int FOAM_Z = -1;
constexpr std::size_t FOAM_LIMIT = 150;

}  // namespace

REGISTER_RUNTIME(Logic_3);
REGISTER_RUNTIME(Logic_1_ext);
REGISTER_RUNTIME(Logic_5_ext);

void Logic_3::dataRefresh() {
    OperateLogic::dataRefresh();
    const Armature* armature = getTargetArmature();
    if (!armature) return;
    const Bone* bone = armature->getBone(bean->boneName);
    if (!bone) return logAssertion("操作逻辑的中的骨骼名称有误");
    takePicture(*bone);
}

void Logic_3::takePicture(const Bone& bone) {
    const auto* display = dynamic_cast<const Sprite*>(bone.getDisplayNode());
    if (!display) return;
    const Vec2 scale = getPictureScale(bone);
    const Vec2 extent = display->getContentSize().at(scale);
    region = {display->toWorld({}), {extent.x, extent.y}};

    // Its frame and not its whole texture, which may be a sheet with other pictures on it.
    Sprite* copy = Sprite::createWithFrame(display->getFrame());
    // An extent below 1 would be cut to 0 in the casts below and leave nothing to draw on.
    if (!copy || extent.x < 1 || extent.y < 1) return;
    // With its anchor at the lower left, the copy fills the canvas from the origin.
    copy->setAnchor(anchor::BOTTOM_LEFT);
    copy->setScale(scale);
    pixels = drawOffscreen(*copy, static_cast<int>(extent.x), static_cast<int>(extent.y));
}

bool Logic_3::isOnOpaquePixel(Vec2 point) const {
    if (!region.contains(point)) return false;
    const Vec2 inside = point - region.origin;
    // World heights count upwards and image rows downwards: in a picture 100 high, a point 30
    // above the lower edge is looked up in row 70.
    const float fromTop = static_cast<float>(pixels.height) - inside.y;
    return pixels.at(static_cast<int>(inside.x), static_cast<int>(fromTop)).a != 0;
}

void Logic_3::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    if (isOnOpaquePixel(previous)) createBubbles(previous);
}

void Logic_3::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    send(DONE);
}

void Logic_3::createBubbles(Vec2 point) {
    // A bubble that could not be made starts no pause, so the next move may try again at once.
    if (!bubblesAllowed || !addBubble(point, 0, 1, 0.3f)) return;
    bubblesAllowed = false;
    timers.once("allowBubbles", BUBBLE_PAUSE, [this] { bubblesAllowed = true; });
}

bool Logic_3::addBubble(Vec2 point, int z, float scale, float growSeconds) {
    // The record's `targetPath` names the bubble's picture here.
    Sprite* bubble = bean && targetNode ? Sprite::create(bean->targetPath) : nullptr;
    if (!bubble) return false;
    bubble->setPosition(point);
    bubble->setScale(START_SCALE);
    bubble->runAction(act::scaleTo(growSeconds, scale));
    targetNode->addChild(bubble, z);
    addResult(bubble);
    return true;
}

void Logic_3::addFoam(Vec2 point) {
    // A draw of 4 gives a scale of 4 / 10 + 0.5 = 0.9.
    const float scale = static_cast<float>(namespaceBQ::BQUtility::getRandNum(9)) / 10 + 0.5f;
    addBubble(point, FOAM_Z, scale, 0.1f);
}

void Logic_3::clearResults() {
    // The list is emptied at once, while the nodes take 0.3 s to fade, so a second call in that
    // time does not fade them again.
    for (Node* bubble : std::exchange(results, {}))
        bubble->runAction(act::sequence({act::fadeOut(0.3f), act::removeSelf()}));
}

void Logic_1_ext::createBubbles(Vec2 point) {
    // The size is checked before the addition, so foam stops once the list holds 151 nodes.
    // Clearing the results lets it start again.
    if (results.size() <= FOAM_LIMIT) addFoam(point);
}

Vec2 Logic_1_ext::getPictureScale(const Bone& bone) const {
    // The lengths of the axes give the bone's scale whatever its rotation.
    const Affine pose = bone.getLocalTransform();
    return {pose.xAxis.length(), pose.yAxis.length()};
}
